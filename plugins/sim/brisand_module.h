// The Brisand module: simulator files, and the process
// "ShowSimulatorErrors" through which the simulator marks the line of an
// error in a netlist.
#pragma once

#include "server/text_module.h"

class TBrisandModule : public TAbstractTextModule {
    DECLARE_CLASS(TBrisandModule, TAbstractTextModule)
public:
    explicit TBrisandModule(IClient* Client);

protected:
    TServerDocument* NewDocument(const std::string& Kind, const std::string& FileName) override;
    void AfterCreate() override;
};

// Opens "NetListFilename" as kind "NSX" and marks its line "LineNumber"
// (counted from 1) as the error line. A line number that is no whole number
// raises the conversion error; one below 1 does nothing.
Integer ShowSimulatorErrorsCommand(IServerView* View, char* Parameters, Integer BufferSize);
