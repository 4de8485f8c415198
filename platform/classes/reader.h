// The component reader: reads a binary component stream into an existing
// root component, creating only registered classes for its children. Every
// component read is marked csLoading/csReading and hears Loaded at the end;
// a failure leaves no half-created child or collection item behind.
#pragma once

#include "platform/classes/currency.h"
#include "platform/classes/filer.h"
#include "platform/classes/value_reader.h"

#include <string>
#include <vector>

class TCollection;
class TComponent;
class TPersistent;
struct TPropInfo;
class Variant;

class TReader;
// Handled starts false; setting it skips the property that failed.
using TReaderError = TEvent<void(TReader* Reader, const std::string& Message, bool& Handled)>;

class TReader : public TFiler {
    DECLARE_CLASS(TReader, TFiler)
public:
    // Reads the rest of Stream; Stream is left after the component read.
    explicit TReader(TStream* Stream);

    // Reads the stream's component into ARoot, which must be of the class
    // the stream names; a stream naming one of ARoot's ancestors is read
    // only when the caller accepts that (its properties are then a subset of
    // ARoot's, and a file of the wrong kind would load as an empty object).
    // EReadError "Error reading <object>.<property>: <reason>" for a
    // property that cannot be read.
    void ReadRootComponent(TComponent* ARoot, bool AcceptAncestor = false);

    TReaderError OnError;

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                        bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

    // Values, for DefineProperties' ReadData.
    TValueType NextValue() const { return values.NextValue(); }
    bool EndOfList() const { return values.EndOfList(); }
    void ReadListBegin() { values.CheckValue(vaList); }
    void ReadListEnd() { values.ReadListEnd(); }
    Integer ReadInteger() { return values.ReadInteger(); }
    Int64 ReadInt64() { return values.ReadInt64(); }
    bool ReadBoolean();
    char ReadChar();
    std::string ReadString() { return values.ReadString(); }
    std::string ReadIdent() { return values.ReadIdent(); }
    // Any float or integer form.
    double ReadFloat();
    void ReadCollection(TCollection* Collection);
    Variant ReadVariant();
    void SkipValue() { values.SkipValue(); }

private:
    void ReadData(TComponent* Instance, int Depth);
    void ReadChild(TComponent* Parent, int Depth);
    void ReadProperty(TPersistent* Instance);
    void ReadPropertyValue(TPersistent* Instance, const std::string& Path);
    void ReadPropValue(TPersistent* Instance, const TPropInfo* Prop);
    void ReadOrdValue(TPersistent* Instance, const TPropInfo* Prop);
    void ReadObjectValue(TPersistent* Instance, const TPropInfo* Prop);
    void ReadMethodValue(TPersistent* Instance, const TPropInfo* Prop);
    void ResolveFixups();
    Int64 ReadSet(const TPropInfo* Prop);
    [[noreturn]] void InvalidValue() const;
    void CheckDepth(int Depth) const;
    void Track(TComponent* Component);
    void Forget(TComponent* Component);

    // The loading bracket's work on components, which only the reader may
    // touch.
    static void CallLoaded(const std::vector<TComponent*>& Components);
    static void EndLoading(const std::vector<TComponent*>& Components);
    friend void NotifyGlobalLoading();
    friend void EndGlobalLoading();

    std::string bytes;
    TValueReader values{bytes};
    TStream* stream;
    Int64 start = 0;
    std::string propName;       // the defined property being looked for
    std::string instanceName;   // for messages: the component being read
    std::vector<TComponent*>* loaded = nullptr;
    int collectionDepth = 0;
    // References to components read later in the stream, resolved once the
    // whole root has been read; one still unresolved then stays nil.
    struct TFixup {
        TPersistent* Instance;
        const TPropInfo* Prop;
        std::string Name;
    };
    std::vector<TFixup> fixups;
};

// The loading bracket around one or more reads: Loaded runs for every
// component read in between when NotifyGlobalLoading is called. End closes
// the bracket whatever happened; components whose reading failed keep no
// loading state.
void BeginGlobalLoading();
void NotifyGlobalLoading();
void EndGlobalLoading();

// Reads the binary form at the stream's position into Instance.
void ReadComponent(TStream* Stream, TComponent* Instance, bool AcceptAncestor = false);
