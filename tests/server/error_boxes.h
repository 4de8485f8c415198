// Answers the host's error boxes with Enter while it lives, keeping the
// text of each.
#pragma once

#include "tests/support/ui/ui_driver.h"

#include <string>
#include <vector>

class TErrorBoxes {
public:
    TErrorBoxes()
        : Answer([this](TCustomForm& Form) {
              Texts.push_back(Form.GetModalText());
              UiDriver::Press("Enter");
          })
    {
    }

    std::vector<std::string> Texts;

private:
    UiDriver::TModalAnswer Answer;
};
