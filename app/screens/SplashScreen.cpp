#include "app/screens/SplashScreen.h"

#include "ui/app/Application.h"
#include "ui/controls/Label.h"

namespace
{
constexpr BoundChild SplashChildren[] = {{"StatusLabel", false}};
} // namespace

const ChildBindings SplashScreen::Bindings(SplashChildren, &Form::Bindings);

SplashScreen::SplashScreen(const Node& node) : Form(FormLayer::Screen, node) {}

SplashScreen::~SplashScreen() = default;

void SplashScreen::BindChildren()
{
    statusLabel = dynamic_cast<Label*>(FindChild("StatusLabel"));
}

void SplashScreen::SetStatus(const char* text)
{
    if (!statusLabel)
        return;
    statusLabel->SetCaption(text);
    if (Application* application = Application::Current())
        application->Update();
}
