// Form resources: the text form of a root component's layout, kept under
// its class name as an executable's resource section keeps them. A form or
// data module made through its class (NewObject, a class reference) reads
// the resources of its class and its ancestors, ancestors first; a resource
// names the root "object InputLineForm: TInputLineForm", so the form's
// component name is its class name without the "T".
#pragma once

#include "platform/classes/object.h"

#include <string>

class TComponent;

// Replaces a resource already held for the class.
void RegisterFormResource(TClass Class, std::string Text);
void UnregisterFormResource(TClass Class);
// True when the class has a resource of its own.
bool HasFormResource(TClass Class);

// Reads the resources of Instance's class chain below RootAncestor into
// Instance inside one loading bracket, so Loaded runs once everything is
// read. The standard control classes are registered first. False when no
// class of the chain has one. Errors of the reader propagate.
bool InitInheritedComponent(TComponent* Instance, TClass RootAncestor);
