/*
 * Holds one process-wide data module that owns a theme engine. CreateDataModule1 builds it and
 * FreeDataModule1 deletes it. DataModule1ThemeEngine answers its engine, or nil while no module
 * exists.
 */
#include "server/data_module1.h"

#include "platform/classes/data_module.h"
#include "platform/classes/theme_engine.h"

namespace {

class TDataModule1 : public TDataModule {
    DECLARE_CLASS(TDataModule1, TDataModule)
public:
    explicit TDataModule1(TComponent* AOwner) : TDataModule(AOwner)
    {
        SetName("DataModule1");
        ThemeEngine = NewObject<TTeThemeEngine>(this);
        ThemeEngine->SetName("ThemeEngine");
        ThemeEngine->SetDeltaBrightness(0);
        ThemeEngine->SetDeltaHue(0);
        ThemeEngine->SetUseNativeXPTheme(true);
    }

    TTeThemeEngine* ThemeEngine = nullptr;
};

constinit TDataModule1* DataModule1 = nullptr;

} // namespace

void CreateDataModule1()
{
    // A second call keeps the existing module.
    if (!DataModule1)
        DataModule1 = NewObject<TDataModule1>(nullptr);
}

void FreeDataModule1()
{
    delete DataModule1;
    DataModule1 = nullptr;
}

TTeThemeEngine* DataModule1ThemeEngine()
{
    return DataModule1 ? DataModule1->ThemeEngine : nullptr;
}
