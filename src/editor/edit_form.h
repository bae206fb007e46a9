// The question edit form.
#pragma once

#include "toolkit/vc.h"

int EditQuestion(VCOBJ obj);
int MainForm(VCOBJ obj);
int SaveData_A(VCOBJ obj);
int ClearWorkSheet(VCOBJ obj);
int UpdateEditForm();

// Assigned while EditQuestion builds the form; UpdateEditForm redraws all of them but objSUBJNUM.
extern VCOBJ objSUBJNUM, objCORRECTANSWER, objQUESTIONTEXT, objCHOICE1, objCHOICE2, objCHOICE3,
    objCHOICE4, objEXPLANATION;
