#pragma once
// ProfileMainWindow: the window of the profile main page.
#include "ui/WindowBase.h"

class ProfileMainWindow : public WindowBase {
public:
    void Open() override {
        WindowBase::Open();
        SetTrigger("Open");
    }
    void Close() override { SetTrigger("Close"); }
};
