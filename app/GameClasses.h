#pragma once

// The one registration of the program's classes, which the application's start-up calls once and
// the tools and tests that show the program's forms (formview, the test of every shipped form) call
// as well, so that a record naming a class the game does not register is caught there.
//
// Four tables, registered in this order: the persistent classes with the object store (the
// world's, GameLoader::RegisterClasses), then the game's form classes and control classes with the
// Application, then the game's look classes with the style manager. Each screen, dialog, control
// and look of the game adds its line to its table (GameClasses.cpp) as it arrives; the framework's
// own classes are registered by the Application and the style manager themselves. The registries
// own the descriptors.

class Application;
class ObjectStore;
class StyleManager;

class GameClasses
{
public:
    // False when the store could not take a persistent class.
    [[nodiscard]] static bool Register(ObjectStore& store, Application& application, StyleManager& styles);
};
