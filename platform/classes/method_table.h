// Published methods: the handlers a form class offers to its form resource,
// where event properties name them ("OnClick = OkButClick"). A class lists
// its own once, one line each:
//
//   class TInputLineForm : public TForm {
//       DECLARE_CLASS(TInputLineForm, TForm)
//       DECLARE_METHODS(TInputLineForm)
//       void FormCreate(TObject* Sender);
//   };
//
//   BEGIN_METHODS(TInputLineForm)
//       METHOD(TNotifyEvent, FormCreate),
//   END_METHODS
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/typinfo.h"

#include <span>
#include <string_view>

struct TMethodEntry {
    const char* Name;
    // The handler bound to Instance, typed with its event type so that it
    // only goes into a property of that type.
    TMethod (*Bind)(TObject* Instance);
};

template <class E, class C, auto Member>
TMethodEntry MethodEntry(const char* Name)
{
    return TMethodEntry{Name, [](TObject* Instance) {
                            const E event = E::template Bind<Member>(static_cast<C*>(Instance));
                            return typinfo_detail::MethodOf(TypeInfoOf<E>::Get(), &event);
                        }};
}

#define DECLARE_METHODS(Class)                                               \
public:                                                                      \
    using MethodsOwner = Class;                                              \
    static std::span<const TMethodEntry> PublishedMethods();                 \
                                                                             \
private:

#define BEGIN_METHODS(Class)                                                 \
    std::span<const TMethodEntry> Class::PublishedMethods()                  \
    {                                                                        \
        using Self = Class;                                                  \
        static const TMethodEntry table[] = {
#define END_METHODS                                                          \
    };                                                                       \
    return table;                                                            \
    }

#define METHOD(EventType, Name) MethodEntry<EventType, Self, &Self::Name>(#Name)

// The published method of Instance's class or an ancestor, ignoring ASCII
// case; a TMethod with no Code when there is none.
TMethod FindPublishedMethod(TObject* Instance, std::string_view Name);
