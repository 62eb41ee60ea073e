#pragma once

// A card of the credits: a person's name, age, place and contact with a picture, and optionally a
// comment with a picture of its own. Its record's header values carry the texts, not geometry:
// 0 the name (the card's caption), 1 the age, 2 the location, 3 the contact (shown by "AgeLabel",
// "LocationLabel" and "ContactLabel" from the library record "BusinessCard"), 4 the card's picture
// by name; ".Picture(Set.Name)" and ".Comment(text)" the comment's. It is enabled exactly when it
// has a comment or a comment picture.
//
// Action "ShowComment": the credits popup with the name, the comment picture and the comment
// (CreditsRecord::OpenCredits).

#include "app/cards/MainCard.h"

class Picture;

class BusinessCard : public MainCard
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    BusinessCard(Frame* parent, const Node& node);

    void Load(const Node& node) override;
    void BindChildren() override;
    bool ReadProperty(const Node& node) override;
    Action* CreateAction(const char* actionName) override;

    void ShowComment();

    ::Picture* CommentPicture() const { return commentPicture; }
    const char* Comment() const { return comment; }

protected:
    const char* Definition() const override { return "BusinessCard"; }

private:
    const Node* record = nullptr;
    ::Picture* commentPicture = nullptr;
    const char* comment = nullptr;
    Component* ageLabel = nullptr;
    Component* locationLabel = nullptr;
    Component* contactLabel = nullptr;
};
