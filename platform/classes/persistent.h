// Objects that can copy themselves from another object of a compatible class.
#pragma once

#include "platform/classes/object.h"

#include <string>

class TFiler;

class TPersistent : public TObject {
    DECLARE_CLASS(TPersistent, TObject)
public:
    // Copies Source into this object. Classes that know Source override
    // Assign; otherwise Source gets the chance through AssignTo; failing both,
    // EConvertError "Cannot assign a <source> to a <this>".
    virtual void Assign(TPersistent* Source);

    virtual std::string GetNamePath() const;

protected:
    virtual void AssignTo(TPersistent* Dest);
    virtual TPersistent* GetOwner() const { return nullptr; }
    // Streams data that no published property carries, through the filer's
    // DefineProperty and DefineBinaryProperty (filer.h).
    virtual void DefineProperties(TFiler* Filer) {}

private:
    friend class TReader;
    friend class TWriter;

    [[noreturn]] void AssignError(TPersistent* Source);
};
