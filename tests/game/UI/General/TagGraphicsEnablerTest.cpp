// A window's graphics switched by tag: the default without a tag, only the
// tag's own for a known tag, the skin default and a warning for an unknown one;
// and a layout's node whose children, by their names, are those graphics.

#include "game/GameLoopFixture.h"

#include "UI/General/TagGraphicsEnabler.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

class TagGraphicsEnablerTest : public GameLoopFixture {
protected:
    TagGraphicsEnablerTest()
    {
        engine::GameObject& root = engine::GameObject::Create("graphics");
        root.SetActive(false);
        Enabler = &root.AddComponent<TagGraphicsEnabler>();
        Enabler->DefaultObject = &engine::GameObject::Create("default", &root);
        Enabler->DefaultSkinObject = &engine::GameObject::Create("skin", &root);
        Enabler->DefaultSkinObject->SetActive(false);
        for (const char* tag : {"winter", "summer"}) {
            Enabler->ObjectsDictionary[tag] = &engine::GameObject::Create(tag, &root);
        }
        root.SetActive(true);
    }

    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (engine::GameObject* child : Enabler->GetGameObject().Children()) {
            if (child->ActiveSelf()) {
                shown.push_back(child->Name());
            }
        }
        return shown;
    }

    TagGraphicsEnabler* Enabler = nullptr;
};

TEST_F(TagGraphicsEnablerTest, ATagShowsItsOwnGraphicAndNoTagTheDefault)
{
    EXPECT_EQ(Shown(), std::vector<std::string>{"default"}) << "a fresh window";
    Enabler->SetTag("summer");
    EXPECT_EQ(Shown(), std::vector<std::string>{"summer"});
    EXPECT_EQ(Enabler->CurrentTag(), "summer");
    Enabler->SetTag("");
    EXPECT_EQ(Shown(), std::vector<std::string>{"default"}) << "an empty tag is none";
    EXPECT_TRUE(Enabler->ContainsTag("winter"));
    EXPECT_FALSE(Enabler->ContainsTag("autumn"));
    EXPECT_EQ(Enabler->AllTags(), (std::vector<std::string>{"summer", "winter"}));
}

TEST_F(TagGraphicsEnablerTest, AnUnknownTagShowsTheSkinDefaultAndWarns)
{
    LogRecord log;
    Enabler->SetTag("autumn");
    EXPECT_EQ(Shown(), std::vector<std::string>{"skin"});
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"[TagGraphicsEnabler] Tag (autumn) not found"});
    EXPECT_TRUE(engine::GameObject::Create("bare").AddComponent<TagGraphicsEnabler>().AllTags().empty());
}

TEST_F(TagGraphicsEnablerTest, ALayoutsChildrenAreItsGraphicsByName)
{
    engine::GameObject& node = engine::GameObject::Create("skinContainer");
    for (const char* name : {"DefaultObject", "steam", "DefaultSkinObject"}) {
        engine::GameObject::Create(name, &node);
    }
    // Only a tag it does not know shows the skin default, and nothing hides it: the layout starts it hidden.
    node.Find("DefaultSkinObject")->SetActive(false);
    TagGraphicsEnabler& enabler = TagGraphicsEnabler::AddTo(node);
    EXPECT_EQ(enabler.AllTags(), std::vector<std::string>{"steam"});
    EXPECT_TRUE(enabler.DefaultObject->ActiveSelf());
    EXPECT_FALSE(enabler.ObjectsDictionary.at("steam")->ActiveSelf()) << "no tag at the start";
    enabler.SetTag("steam");
    EXPECT_TRUE(enabler.ObjectsDictionary.at("steam")->ActiveSelf());
    EXPECT_FALSE(enabler.DefaultObject->ActiveSelf());
    EXPECT_FALSE(enabler.DefaultSkinObject->ActiveSelf());
    EXPECT_EQ(&TagGraphicsEnabler::AddTo(node), &enabler) << "one enabler per node";
}

} // namespace
