#pragma once
// CaseViewWindow: the window of a case's contents and its opening.
#include "ui/WindowBase.h"

class CaseViewWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};
