/*
 * Checks where Show places a 200 by 100 form for each TPosition value, next to a 400 by 300 owner
 * form at (100, 100). An owner-centred form lands on the owner's centre. With no owner form, the
 * application as owner, main-form centring or screen centring, the form falls back to the screen
 * centre. poDesigned keeps the bounds as set. The last part moves the owner far to the right and
 * checks that centring follows it there.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/application.h"
#include "platform/classes/form.h"
#include "platform/classes/screen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(FormPosition, CentringOnTheOwnerFormFallsBackToTheScreen)
{
    auto owner = std::make_unique<TForm>(nullptr);
    owner->SetBounds(100, 100, 400, 300);
    owner->Show();
    UiDriver::Pump();
    // Screen-centre top-left for a 200 by 100 form: half of the screen size less the form size.
    const TPoint screenCentre{(Screen->GetWidth() - 200) / 2, (Screen->GetHeight() - 100) / 2};
    // For the owner row, the owner's centre (300, 250) less half the form (100, 50) gives (200,
    // 200); the designed row keeps the (7, 9) set by SetBounds.
    const struct {
        const char* Name;
        TComponent* Owner;
        TPosition Position;
        TPoint Expected;
    } rows[] = {
        {"owner form", owner.get(), poOwnerFormCenter, TPoint{200, 200}},
        {"no owner", nullptr, poOwnerFormCenter, screenCentre},
        {"owned by the application", Application, poOwnerFormCenter, screenCentre},
        {"no main form", owner.get(), poMainFormCenter, screenCentre},
        {"screen", owner.get(), poScreenCenter, screenCentre},
        {"designed", owner.get(), poDesigned, TPoint{7, 9}},
    };
    for (const auto& row : rows) {
        auto* form = new TForm(row.Owner);
        // guard frees each row's form when its loop pass ends.
        std::unique_ptr<TForm> guard(form);
        form->SetBounds(7, 9, 200, 100);
        form->SetPosition(row.Position);
        form->Show();
        UiDriver::Pump();
        EXPECT_EQ((TPoint{form->GetLeft(), form->GetTop()}), row.Expected) << row.Name;
    }
    // The owner's centre is now (2400, 250), and less (100, 50) that gives the expected (2300,
    // 200), placed there without pulling it back onto the primary screen.
    owner->SetBounds(2100, 50, 600, 400); // on a second monitor, wherever it is
    auto form = std::make_unique<TForm>(nullptr);
    // The form is created without an owner and joined to the owner afterwards, then removed again
    // at the end, so the owner no longer lists it when both unique_ptrs free their objects.
    owner->InsertComponent(form.get());
    form->SetBounds(0, 0, 200, 100);
    form->SetPosition(poOwnerFormCenter);
    form->Show();
    UiDriver::Pump();
    EXPECT_EQ((TPoint{form->GetLeft(), form->GetTop()}), (TPoint{2300, 200}));
    owner->RemoveComponent(form.get());
}

} // namespace
