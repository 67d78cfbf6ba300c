#pragma once

#include "MessageBoxes.h"

// The boxes as Qt shows them: application-modal, centred on the screen, caption "Kryolana".
// While one is open the normal arrow pointer shows, even when the game has hidden the pointer;
// the pointer of before comes back when it closes.
class QtMessageBoxes : public MessageBoxes {
public:
    void Message(const std::string& Text) override;
    void Error(const std::string& Text) override;
};
