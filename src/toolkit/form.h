// Forms and focus: the pieces of the default window filter that deal with a
// window's objects, and the way an object kind puts a new object into a form.
#pragma once

#include <memory>
#include <string_view>

#include "toolkit/object.h"
#include "toolkit/window.h"

namespace vk {

// Appends the object to the window's form (creation order is focus order)
// and draws it. Returns the object, owned by the form.
Object* add_object(Window* window, std::unique_ptr<Object> object);
// The same, the object given its handler, status-line text and help topic first.
Object* add_object(Window* window, std::unique_ptr<Object> object, VcHandler handler,
                   std::string_view status, std::string_view help);

// Message 301: 0 when the object took the focus, non-zero when refused.
// Unless `force` (p1 = 1), the focused object is asked first: a required
// object without a value keeps the focus.
int focus_object(Object* object, bool force);
// Message 110: start the form; p1 is a 1-based form index, 0 the first
// object that can take the focus. Nothing when already started. Clears the
// objects' visited marks.
int start_form(Window* window, int index);
// Message 114: every object commits (108), then the form is not started.
int end_form(Window* window);
// Tab (+1) and Shift-Tab (-1): the first focusable object of the next or
// previous group, wrapping.
void step_focus(Window* window, int direction);

// The object's index in its window's form, -1 when it is not there.
int index_of(const Window* window, const Object* object);
// Index of the first object of the group holding object i.
int group_start(const Window* window, int i);

// The status line shows the object's status text (blank without one).
void show_status_of(const Object* object);
// Writes the status line's text (attribute -1: its own); false without one.
bool set_status_text(std::string_view text, int attr);

}  // namespace vk
