/*
 * Streams a TStrings' lines as the "Strings" property. DefineProperties registers ReadData and
 * WriteData and passes GetCount() > 0, so an empty list is not written. Reading replaces the list
 * inside one update; writing emits one string per line, in order.
 */
#include "platform/classes/filer.h"
#include "platform/classes/reader.h"
#include "platform/classes/strings.h"
#include "platform/classes/writer.h"

void TStrings::DefineProperties(TFiler* Filer)
{
    Filer->DefineProperty("Strings", TReaderProc::Bind<&TStrings::ReadData>(this),
                          TWriterProc::Bind<&TStrings::WriteData>(this), GetCount() > 0);
}

void TStrings::ReadData(TReader* Reader)
{
    Updating([&] {
        Clear();
        Reader->ReadListBegin();
        while (!Reader->EndOfList())
            Add(Reader->ReadString());
        Reader->ReadListEnd();
    });
}

void TStrings::WriteData(TWriter* Writer)
{
    Writer->WriteListBegin();
    for (Integer i = 0; i < GetCount(); ++i)
        Writer->WriteString(Get(i));
    Writer->WriteListEnd();
}
