#pragma once
// CollectionWindow: the window of the collection book.
#include "ui/WindowBase.h"

class CollectionWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};
