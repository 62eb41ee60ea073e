/*
 * Binds the optional "StatusLabel" child. SetStatus sets its caption and then has the current
 * application, if there is one, update at once; a screen without the label ignores the call.
 */
#include "app/screens/SplashScreen.h"

#include "ui/app/Application.h"
#include "ui/controls/Label.h"

const BoundChild SplashScreen::BoundChildren[] = {
    OptionalChild<&SplashScreen::statusLabel>("StatusLabel"),
};

const ChildBindings SplashScreen::Bindings(BoundChildren, &Form::Bindings);

SplashScreen::SplashScreen(const Node& node) : Form(FormLayer::Screen, node) {}

SplashScreen::~SplashScreen() = default;

void SplashScreen::SetStatus(const char* text)
{
    if (!statusLabel)
        return;
    statusLabel->SetCaption(text);
    if (Application* application = Application::Current())
        application->Update();
}
