#pragma once
// NameEditWindow: the window of the nickname entry.
#include "ui/WindowBase.h"

class NameEditWindow : public WindowBase {
public:
    void Open() override {
        WindowBase::Open();
        SetTrigger("Open");
    }
    void Close() override { SetTrigger("Close"); }
};
