#pragma once
// ContractWindow: the window of the contract.
#include "ui/WindowBase.h"

class ContractWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};
