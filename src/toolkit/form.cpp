#include "toolkit/form.h"

#include "toolkit/compose.h"

#include "toolkit/toolkit_state.h"
#include "toolkit/vc.h"
#include "toolkit/window_stack.h"

namespace vk {
namespace {

// First focusable object of the group starting at index g, or -1.
int focusable_in_group(const Window* w, int g) {
  for (int i = g; i < w->form.count(); ++i) {
    if (i > g && (w->form.at(i)->flags & VCO_GROUP)) break;
    if (w->form.at(i)->can_focus()) return i;
  }
  return -1;
}

}  // namespace

int index_of(const Window* w, const Object* o) {
  const auto& objs = w->form.objects;
  for (size_t i = 0; i < objs.size(); ++i)
    if (objs[i].get() == o) return static_cast<int>(i);
  return -1;
}

int group_start(const Window* w, int i) {
  while (i > 0 && !(w->form.at(i)->flags & VCO_GROUP)) --i;
  return i;
}

Object* add_object(Window* window, std::unique_ptr<Object> object) {
  if (window == nullptr || object == nullptr) return nullptr;
  Object* o = object.get();
  window->form.objects.push_back(std::move(object));
  o->draw();
  return o;
}

Object* add_object(Window* window, std::unique_ptr<Object> object, VcHandler handler,
                   std::string_view status, std::string_view help) {
  if (object == nullptr) return nullptr;
  object->handler = handler;
  object->status = std::string(status);
  object->help = std::string(help);
  return add_object(window, std::move(object));
}

void show_status_of(const Object* object) {
  if (toolkit().status == nullptr || object == nullptr) return;
  // With the rest of the screen: a focus change is no notice before work.
  set_status_text(object->status, toolkit().status->text_attr());
  update_screen();
}

int focus_object(Object* obj, bool force) {
  if (obj == nullptr || !is_alive(obj)) return 1;
  Window* w = obj->win;
  if (!w->form.started || !obj->can_focus()) return 1;
  Object* old = w->focused();
  if (!force && old != nullptr && old != obj && !old->may_lose_focus()) return 1;
  w->form.focus = index_of(w, obj);
  obj->visited = true;
  if (old != nullptr && old != obj) old->focus_changed(false);
  if (toolkit().current != w) {
    select_window(w);  // draws the new focus and shows its status text
  } else {
    if (old != obj) obj->focus_changed(true);
    show_status_of(obj);
  }
  return 0;
}

int start_form(Window* w, int index) {
  if (w == nullptr || w->form.started) return 0;
  w->form.started = true;
  const auto& objs = w->form.objects;
  for (const auto& o : objs) o->visited = false;
  // The focus goes by message, so the window's filter sees it; nobody is
  // asked to give it up (p1 = 1).
  if (index >= 1 && index <= w->form.count() && w->form.at(index - 1)->can_focus()) {
    vcSendMsg(VCM_FOCUS, w->form.at(index - 1), 1, 0, 0);
    return 0;
  }
  for (size_t i = 0; i < objs.size(); ++i)
    if (objs[i]->can_focus()) {
      vcSendMsg(VCM_FOCUS, objs[i].get(), 1, 0, 0);
      break;
    }
  return 0;
}

int end_form(Window* w) {
  if (w == nullptr) return 0;
  // Index loop: a commit may reach back into the form.
  for (size_t i = 0; i < w->form.objects.size(); ++i)
    vcSendMsg(VCM_COMMIT, w->form.objects[i].get(), 0, 0, 0);
  w->form.started = false;
  return 0;
}

void step_focus(Window* w, int direction) {
  const int n = w->form.count();
  if (n == 0 || w->form.focus < 0) return;
  int g = group_start(w, w->form.focus);
  for (int tries = 0; tries < n; ++tries) {
    if (direction > 0) {
      int i = g + 1;
      while (i < n && !(w->form.at(i)->flags & VCO_GROUP)) ++i;
      g = i < n ? i : 0;
    } else {
      g = group_start(w, g > 0 ? g - 1 : n - 1);
    }
    const int target = focusable_in_group(w, g);
    if (target >= 0) {
      if (target != w->form.focus) vcSendMsg(VCM_FOCUS, w->form.at(target), 0, 0, 0);
      return;
    }
  }
}

}  // namespace vk

int vcStartForm(VCWIN win, VCOBJ first) {
  // 1-based; 0 (also for an object not in the form) means the first that can take the focus.
  const int index = win != nullptr ? vk::index_of(win, first) + 1 : 0;
  return vcSendMsg(VCM_STARTFORM, win, index, 0, 0);
}

int vcEndForm(VCWIN win) {
  return vcPostMsg(VCM_ENDFORM, win, 0, 0, 0);
}

int vcFormActive(VCWIN win) {
  return win != nullptr && win->form.started ? 1 : 0;
}

void vcSetHelpHandler(VcHelpHandler handler) {
  vk::toolkit().help = handler;
}
