// The plug-in's factory: a module that cannot be made answers nil, and the
// host's output is never left holding an old value.
#include "server/plugin_entry.h"

#include "host/library_globals.h"
#include "hostapp/standin_client.h"
#include "platform/classes/exception.h"
#include "server/text_module.h"

#include <gtest/gtest.h>

namespace {

// Makes no documents: the factory alone is under test.
class TWillingModule : public TAbstractTextModule {
    DECLARE_CLASS(TWillingModule, TAbstractTextModule)
public:
    explicit TWillingModule(IClient* Client, const char* Name = "Willing") : TAbstractTextModule(Client, Name) {}

protected:
    TServerDocument* NewDocument(const std::string&, const std::string&) override { return nullptr; }
};

class TRefusingModule : public TWillingModule {
    DECLARE_CLASS(TRefusingModule, TWillingModule)
public:
    explicit TRefusingModule(IClient* Client) : TWillingModule(Client, "Refusing")
    {
        throw Exception("No module today.");
    }
};

} // namespace

TEST(PluginEntry, AModuleThatCannotBeMadeAnswersNil)
{
    const TInterfacePtr<IClient> client(NewObject<TStandInClient>());
    // A module names its client as the library's; the client dies with the
    // test, so the library must not keep it for the next one.
    struct TForgetClient {
        ~TForgetClient() { SetClient(nullptr); }
    } forget;
    IServerModule* module = reinterpret_cast<IServerModule*>(&module);
    MakeTextModule<TRefusingModule>(&module, client.Get());
    EXPECT_EQ(module, nullptr);

    MakeTextModule<TWillingModule>(&module, client.Get());
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->GetModuleName(), "Willing");
    EXPECT_EQ(module->Release(), 0);
}
