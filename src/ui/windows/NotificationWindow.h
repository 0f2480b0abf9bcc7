#pragma once
// NotificationWindow: the window of the notification panel.
#include "ui/WindowBase.h"

class NotificationWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};
