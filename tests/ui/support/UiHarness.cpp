/*
 * Sets up and tears down the headless UI, and turns record text into Library documents, forms and
 * shown forms.
 */
#include "tests/ui/support/UiHarness.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/streams/MemoryStream.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"

#include <cstring>

UiHarness::UiHarness(i16 width, i16 height) : screen(width, height), store(new ObjectStore())
{
    // The log is cleared before the classes are registered, so no lines from an earlier test
    // remain.
    UiLog().clear();
    RegisterFlatClasses(App());
}

UiHarness::~UiHarness()
{
    store.reset();
    UiLog().clear();
}

Application& UiHarness::App() const
{
    return *Application::Current();
}

const Node* UiHarness::Load(const char* text)
{
    MemoryStream stream(0);
    stream.Write(text, u32(std::strlen(text)));
    stream.Rewind();
    Document* document = new Document(stream);
    // The document goes to the Library and is not deleted here; the node returned points into it.
    Library::Current()->AddDocument(document);
    return document->FirstChild();
}

Form* UiHarness::MakeForm(const char* text)
{
    const Node* record = Load(text);
    return record ? App().CreateForm(*record) : nullptr;
}

Form* UiHarness::ShowForm(const char* text)
{
    Form* form = MakeForm(text);
    // When no form is made, nothing is shown or updated, and null is returned.
    if (form)
    {
        form->Show();
        Update();
    }
    return form;
}

void UiHarness::Run()
{
    App().Run();
}

void UiHarness::Update()
{
    App().Update();
}
