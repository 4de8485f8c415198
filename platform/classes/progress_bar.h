// The progress bar: a position between Min and Max that StepIt advances by
// Step, starting over from Min past Max as the system's bar does; StepBy
// stops at the ends.
#pragma once

#include "platform/classes/custom_control.h"

class TProgressBar : public TCustomControl {
    DECLARE_CLASS(TProgressBar, TCustomControl)
    DECLARE_PUBLISHED(TProgressBar)
public:
    explicit TProgressBar(TComponent* AOwner);

    int GetMin() const { return Min; }
    void SetMin(int Value);
    int GetMax() const { return Max; }
    void SetMax(int Value);
    // Clamped to Min..Max.
    int GetPosition() const { return Position; }
    void SetPosition(int Value);
    int GetStep() const { return Step; }
    void SetStep(int Value) { Step = Value; }
    void StepIt();
    void StepBy(int Delta);
    // The filled part of the client width.
    int FilledWidth();

protected:
    void Paint() override;

private:
    int Min = 0;
    int Max = 100;
    int Position = 0;
    int Step = 10;
};
