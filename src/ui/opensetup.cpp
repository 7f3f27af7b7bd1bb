// SPDX-License-Identifier: MIT
#include "ui/opensetup.h"

#include "model/appmodel.h"

// Starts the tool check before asking the model for setup.
void openSetup(AppModel &model)
{
    model.checkTools(true);
    model.setShowSetup(true);
}
