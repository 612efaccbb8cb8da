#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interactive/DropInputTestSupport.h"
#include "player/PlayerFacade.h"

using namespace DropInputTests;
using Interactive::DropInputInteractive::IDropInputBase;

namespace {

// The bird as physics sees it: a facade on a small circle moved by its transform, which
// carries a kinematic body so that triggers meet it; and a stranger just like it, minus
// the facade. Both wait outside the thing's 2x2 trigger at (1, 0).
const char* const Movers = R"(,
    {"id": "player", "position": [-4, 3, 0], "components": [
        {"type": "Player.PlayerFacade"},
        {"type": "CircleCollider2D", "fields": {"radius": 0.2}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "gravityScale": 0}}]},
    {"id": "stranger", "position": [-4, -3, 0], "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 0.2}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "gravityScale": 0}}]})";

class DropInputContact : public DropInputFixture {
protected:
    void LoadWith(const std::string& thing) {
        Load(SceneAround(thing, Movers));
        auto& facade = Get<Player::PlayerFacade>("player");
        facade.SettedInteractOpportunity.Subscribe(this, [](void* f, IDropInputBase* d) {
            static_cast<DropInputContact*>(f)->Note("offered", d);
        });
        facade.DropedInteractOpportunity.Subscribe(this, [](void* f, IDropInputBase* d) {
            static_cast<DropInputContact*>(f)->Note("withdrawn", d);
        });
        Frames(1);
    }
    void Note(const char* what, IDropInputBase* d) {
        log.push_back(std::string(what) + (d == dynamic_cast<IDropInputBase*>(&Thing()) ? " thing" : " other"));
    }
    void MoveTo(const char* id, float x, float y) {
        Object(id).transform().SetPosition({x, y, 0});
        Frames(1);
    }
};

TEST_F(DropInputContact, OnlyTheCharactersContactOffersAndWithdraws) {
    LoadWith(R"({"type": "Interactive.DropInputInteractive.DropInputMultipleAnimation", "fields": {
        "_interactivePosition": "start", "_animationFolder": ["folders#short"]}})");
    MoveTo("stranger", 1, 0);
    MoveTo("stranger", -4, -3);
    EXPECT_EQ(log, std::vector<std::string>{});

    MoveTo("player", 1, 0.5f);
    EXPECT_EQ(log, std::vector<std::string>{"offered thing"});
    // A stranger coming and going while the bird stands inside changes nothing.
    MoveTo("stranger", 1, -0.5f);
    MoveTo("stranger", -4, -3);
    Frames(5);
    EXPECT_EQ(log, std::vector<std::string>{"offered thing"});

    MoveTo("player", -4, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"offered thing", "withdrawn thing"}));
}

TEST_F(DropInputContact, AOneTimeObjectIsNeverOfferedAgain) {
    LoadWith(R"({"type": "Interactive.DropInputInteractive.OneTimeInteractive", "fields": {"_zoomValue": 2,
        "_collider": "thing", "_point": "start", "_animationFolder": ["folders#short", "folders#long"]}})");
    Listen();
    MoveTo("player", 1, 0.5f);
    ASSERT_EQ(log, std::vector<std::string>{"offered thing"});
    EXPECT_TRUE(Near(Thing().GetStartPosition(), {2, -1}));
    EXPECT_TRUE(Near(Thing().GetLookAtPosition(), {3, -1}));  // the bird faces right

    const int started = frame;
    Interact();
    Frames(60);
    // Ended as any interaction, the collider still on while that is told.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], "start@" + std::to_string(started));
    EXPECT_EQ(log[2], "end@" + std::to_string(started + 60) + " collider=on lens=2 gate=closed");
    EXPECT_EQ(Lens(), 5);
    EXPECT_TRUE(Input::InputFolder::IsEnable());
    EXPECT_FALSE(ColliderOn());

    // Leaving and coming back, or switching the object off and on, brings no offer.
    MoveTo("player", -4, 3);
    MoveTo("player", 1, 0.5f);
    Object("thing").SetActive(false);
    Object("thing").SetActive(true);
    Frames(200);
    EXPECT_EQ(std::count(log.begin(), log.end(), "offered thing"), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("end@", 0) == 0; }), 1);
}

}  // namespace
