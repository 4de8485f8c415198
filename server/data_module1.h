// The data module that carries the theme engine the search panel's themed
// controls name as "DataModule1.ThemeEngine". One per library, made at load
// before any panel and freed at unload after the last form.
#pragma once

void CreateDataModule1();
void FreeDataModule1();
// The live module's engine, nil outside load and unload.
class TTeThemeEngine;
TTeThemeEngine* DataModule1ThemeEngine();
