// Placeholder until the question editor lands: the button does nothing yet.
#include "editor/edit_form.h"

VCOBJ objSUBJNUM, objCORRECTANSWER, objQUESTIONTEXT, objCHOICE1, objCHOICE2, objCHOICE3,
    objCHOICE4, objEXPLANATION;

int EditQuestion(VCOBJ) { return 0; }
int MainForm(VCOBJ) { return 0; }
int SaveData_A(VCOBJ) { return 0; }
int ClearWorkSheet(VCOBJ) { return 0; }
int UpdateEditForm() { return 0; }
