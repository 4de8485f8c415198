// The class library's exceptions: one root with a message, and the kinds the
// system raises or catches by class. Texts come from consts.h.
#pragma once

#include "platform/classes/format.h"
#include "platform/classes/object.h"

#include <string>

// Exception descends from TObject, so a handler for any ancestor class also catches it.
class Exception : public TObject {
    DECLARE_CLASS(Exception, TObject)
public:
    // Explicit, so a bare string never silently becomes an exception object.
    explicit Exception(std::string Msg) : Message(std::move(Msg)) {}
    // The message built by Format from one of the texts in consts.h.
    Exception(std::string_view Pattern, std::initializer_list<FormatArg> Args)
        : Message(Format(Pattern, Args)) {}
    // Copies only the message; the TObject base is default-constructed, not copied from Other.
    Exception(const Exception& Other) : TObject(), Message(Other.Message) {}

    const std::string& GetMessage() const { return Message; }
    // Replaces the text on an existing object, so a handler can change the message of what it
    // caught before rethrowing it.
    void SetMessage(std::string Msg) { Message = std::move(Msg); }

private:
    // Set only by the constructors and SetMessage.
    std::string Message;
};

// Each kind inherits all of its parent's constructors, so the plain-message form and the
// pattern-with-arguments form both work down the whole tree. A handler for EStreamError also
// catches EFCreateError, EFOpenError and the filer errors.
#define DECLARE_EXCEPTION(Name, ParentName)                               \
    class Name : public ParentName {                                      \
        DECLARE_CLASS(Name, ParentName)                                   \
    public:                                                               \
        using ParentName::ParentName;                                     \
    };

// The silent exception: unwinds without a message box.
DECLARE_EXCEPTION(EAbort, Exception)
DECLARE_EXCEPTION(EListError, Exception)
DECLARE_EXCEPTION(EStringListError, Exception)
DECLARE_EXCEPTION(EConvertError, Exception)
DECLARE_EXCEPTION(EStreamError, Exception)
DECLARE_EXCEPTION(EFCreateError, EStreamError)
DECLARE_EXCEPTION(EFOpenError, EStreamError)
DECLARE_EXCEPTION(EFilerError, EStreamError)
DECLARE_EXCEPTION(EReadError, EFilerError)
DECLARE_EXCEPTION(EWriteError, EFilerError)
DECLARE_EXCEPTION(EClassNotFound, EFilerError)
DECLARE_EXCEPTION(EParserError, Exception)
DECLARE_EXCEPTION(EInvalidOperation, Exception)
DECLARE_EXCEPTION(EComponentError, Exception)
DECLARE_EXCEPTION(EPropertyError, Exception)
DECLARE_EXCEPTION(EVariantError, Exception)
DECLARE_EXCEPTION(ERegistryException, Exception)
DECLARE_EXCEPTION(EIniFileException, Exception)
DECLARE_EXCEPTION(EOSError, Exception)
DECLARE_EXCEPTION(EClipboardError, Exception)
DECLARE_EXCEPTION(EIntfCastError, Exception)
DECLARE_EXCEPTION(EInvalidGraphic, Exception)
DECLARE_EXCEPTION(EOutOfResources, Exception)
DECLARE_EXCEPTION(EResNotFound, Exception)
DECLARE_EXCEPTION(EPrinter, Exception)
DECLARE_EXCEPTION(EMathError, Exception)
DECLARE_EXCEPTION(EDivByZero, EMathError)
DECLARE_EXCEPTION(EInvalidOp, EMathError)
DECLARE_EXCEPTION(EInvalidPointer, Exception)
DECLARE_EXCEPTION(EAssertionFailed, Exception)
