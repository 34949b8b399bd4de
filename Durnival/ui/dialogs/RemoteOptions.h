// Asks which types of event a shared arrangement shares. [user-interface thread]
#pragma once

#include <cstdint>

#include "platform/ui/Dialog.h"

class CRemoteOptions final : public ui::Dialog {
public:
    CRemoteOptions();

    int number = 1;          ///< of the shared arrangement, from 1
    std::uint32_t mask = 0;  ///< bit t: `ArrangementEventType` t. A click leaves only the four bits that are shown.

private:
    void OnInitDialog() override;
    void OnCommand(int id, int code) override;
};
