// Writing any object (component or not) in the component-stream form,
// binary or text, and reading it back with the format detected. An object
// that is not a component travels inside a TPersHolder.
#pragma once

#include "platform/classes/component.h"
#include "platform/classes/typinfo.h"

#include <string>

class TStream;

// Carries a persistent object that is not a component through a component
// stream: its property P is the object. Made without owner or name for one
// read or write.
class TPersHolder : public TComponent {
    DECLARE_CLASS(TPersHolder, TComponent)
    DECLARE_PUBLISHED(TPersHolder)
public:
    explicit TPersHolder(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    TPersistent* GetP() const { return P; }
    void SetP(TPersistent* Value) { P = Value; }

private:
    TPersistent* P = nullptr;
};

void WriteComponentToStream(TStream* Stream, TPersistent* Instance);
// Inside the global loading bracket, closed also on failure. An object that
// is not a component is read only when the stream has bytes left.
void ReadComponentFromStream(TStream* Stream, TPersistent* Instance);
void WriteComponentAsText(TStream* Stream, TPersistent* Instance);
// The text form converted to binary, then read.
void ReadComponentFromText(TStream* Stream, TPersistent* Instance);
// Written to a temporary file in the target's folder and renamed over it.
void WriteComponentToFile(TPersistent* Instance, const std::string& FileName);
void WriteComponentToTextFile(TPersistent* Instance, const std::string& FileName);
void ReadComponentFromTextFile(TPersistent* Instance, const std::string& FileName);
