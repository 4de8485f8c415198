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

// While it lives, fails the modal form named Dialog with Message (its
// ShowModal throws) and answers every other form, the error box that
// reports the failure, with Enter, keeping its text.
class TFailingDialog {
public:
    TFailingDialog(std::string Dialog, std::string Message)
        : Answer([this, Dialog = std::move(Dialog), Message = std::move(Message)](TCustomForm& Form) {
              if (Form.GetName() == Dialog) {
                  ++Failed;
                  UiDriver::FailDialog(Form, Message);
                  return;
              }
              Boxes.push_back(Form.GetModalText());
              UiDriver::Press("Enter");
          })
    {
    }

    int Failed = 0;
    std::vector<std::string> Boxes;

private:
    UiDriver::TModalAnswer Answer;
};
