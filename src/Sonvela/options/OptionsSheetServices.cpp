#include "options/OptionsSheetServices.h"

OptionsSheetServices::~OptionsSheetServices() = default;

QAction* OptionsSheetServices::mainWindowAction(const QString&)
{
    return nullptr;
}

void OptionsSheetServices::updateChannelDisplay() {}

void OptionsSheetServices::notifyInputVolumeChanged() {}
