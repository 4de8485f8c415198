#include "foundation/component_notice.h"

#include "platform/classes/component.h"

namespace {

// Naming the member through a derived class is what the language allows for
// protected access; the pointer then applies to any component.
struct TNoticeAccess : TComponent {
    static constexpr auto Member = &TNoticeAccess::Notification;
};

} // namespace

void NotifyRemoval(TComponent* Target, TComponent* Removed)
{
    (Target->*TNoticeAccess::Member)(Removed, opRemove);
}
