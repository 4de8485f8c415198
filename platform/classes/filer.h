// The common base of the component reader and writer: what a persistent
// object sees in DefineProperties, where it declares the data that no
// published property carries ("Strings" of a string list, a scheme's
// "SyntaxVersion", binary blobs).
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/object.h"

#include <string>

class TReader;
class TWriter;
class TStream;

using TReaderProc = TEvent<void(TReader* Reader)>;
using TWriterProc = TEvent<void(TWriter* Writer)>;
using TStreamProc = TEvent<void(TStream* Stream)>;

class TFiler : public TObject {
    DECLARE_CLASS(TFiler, TObject)
public:
    // The reader calls ReadData when the stream holds the property; the
    // writer writes it, by WriteData, when HasData.
    virtual void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                                bool HasData) = 0;
    // The same for raw bytes, handed over as a stream positioned at 0.
    virtual void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                                      bool HasData) = 0;

    TComponent* GetRoot() const { return Root; }

protected:
    TComponent* Root = nullptr;
};
