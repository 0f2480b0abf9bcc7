#pragma once
// SpecialCaseWindow: the window of the sponsored special case.
#include "ui/WindowBase.h"

class SpecialCaseWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};
