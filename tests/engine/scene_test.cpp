/*
 * Exercises the scene tree through a small component that records its callbacks: starting,
 * destruction, errors, scene changes, look-up, placement, cloning, hits and template faults. Tests
 * build objects from markup with Make, let the engine run with Wait, and then compare the journal
 * or the tree. The journal is shared by all tests and holds callbacks in the order they came, so
 * both their order and their number are checked.
 */
#include "engine/scene/collider.h"
#include "engine/scene/registry.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace {

std::string journal;

// Writes its callbacks into the journal, and does what the test gives it to do.
struct Probe : Component {
    void Note(std::string_view what) { journal += fmt::format("{}.{} ", Owner()->Name(), what); }
    void Start() override { Note("start"); }
    void Update() override
    {
        // A probe without a job is normal, and calling an empty std::function would throw.
        if (job)
            job();
    }
    void OnPress() override { Note("press"); }
    void OnTap() override { Note("tap"); }
    void Called(int argument) { Note(std::to_string(argument)); }

    std::function<void()> job;
    Handle<Object> other;
};

// Runs during static initialisation, before any test, so that markup can use the Probe tag, its
// other attribute and the Called handler.
const auto registered = Register<Probe>("Probe").Field("other", &Probe::other).Handler("Called", &Probe::Called);

struct Scene : EngineTest {
    // Empties the journal for each test, since the string itself outlives them.
    Scene() { journal.clear(); }
};

} // namespace

TEST_F(Scene, StartsRunOnceShownAndParentsFirst)
{
    // The child is made first and joins its parent afterwards, so the expected order comes from
    // the tree and not from creation.
    const auto child = Make(R"(<Probe name="child"><Probe name="hidden" active="false"/></Probe>)");
    child->SetParent(Make(R"(<Probe name="parent"/>)"));
    EXPECT_EQ(journal, "");
    Wait(2);
    EXPECT_EQ(journal, "parent.start child.start ");
    child->Find("hidden")->SetActive(true);
    Wait();
    EXPECT_THAT(journal, testing::EndsWith("child.start hidden.start "));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrame)
{
    const auto first = Make(R"(<Probe name="first"/>)");
    const auto victim = Make(R"(<Object name="victim"><Probe name="inner"/></Object>)");
    const auto inner = victim->Find("inner")->Get<Probe>();
    inner->job = [] { FAIL() << "updated after its destruction"; };
    // This probe comes before the victim, so the destruction happens while the inner probe has yet
    // to update in the same frame; its job must then be skipped.
    first->Get<Probe>()->job = [&] {
        Destroy(victim);
        Destroy(nullptr);
        EXPECT_EQ(first->Parent()->ChildCount(), 2);
        // Until the frame ends the victim can still be found, but a new object of the same name
        // takes precedence.
        EXPECT_EQ(scene::Find("victim"), victim);
        const auto successor = Object::Create("victim");
        EXPECT_EQ(scene::Find("victim"), successor);
    };
    Wait();
    EXPECT_FALSE(victim);
    EXPECT_FALSE(inner);
    EXPECT_ANY_THROW(victim->Name());
}

TEST_F(Scene, AnErrorEndsOnlyItsOwnCallback)
{
    bool ran = false;
    // Calling through an empty handle throws inside the update; the second probe must still get
    // its turn.
    Make("<Probe/>")->Get<Probe>()->job = [] { Handle<Object>()->Name(); };
    Make("<Probe/>")->Get<Probe>()->job = [&] { ran = true; };
    Wait();
    EXPECT_TRUE(ran);
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(Scene, ASceneChangeSparesOnlyWhatIsKept)
{
    const auto kept = Object::Create("kept"), lost = Object::Create("lost");
    scene::Keep(kept);
    scene::Load("empty");
    scene::Load("empty");
    Wait();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(scene::Roots().Count(), 2);
}

TEST_F(Scene, LookUpFindsShownObjectsOldestFirst)
{
    const auto top = Make(R"xml(<Object name="top">
        <Object name="off" active="false"><Object name="leaf"/></Object>
        <Object name="Image (16)"><Object name="leaf"/></Object>
        <Object name="late"><Object name="leaf"/></Object></Object>)xml");
    // The first leaf sits under an inactive object, so the next one in order answers.
    EXPECT_EQ(scene::Find("leaf")->Parent()->Name(), "Image (16)");
    EXPECT_EQ(scene::Find("late/leaf")->Parent()->Name(), "late");
    // These fail for an inactive parent, a skipped level and a partial name.
    for (const char* missing : {"off/leaf", "top/leaf", "ate/leaf"})
        EXPECT_FALSE(scene::Find(missing)) << missing;
    // Unlike the scene-wide search, a search from an object also sees inactive children; its path
    // begins below that object.
    EXPECT_TRUE(top->Find("off/leaf"));
    EXPECT_FALSE(top->Find("top/late"));
}

TEST_F(Scene, PlacementGoesThroughScaledAndTurnedParents)
{
    const auto parent = Make(R"(<Object pos="10 20" size="100" scale="2" rotation="90">
        <Object name="child" at="top-right" pos="-10 0" size="20"/></Object>)");
    const auto child = parent->Find("child");
    const auto isAt = [&](Vec2 point) { return (child->WorldPosition() - point).Length() < 0.01f; };
    // The top right corner of a centred square of 100 is (50, 50); moved by (-10, 0) that is (40,
    // 50).
    EXPECT_EQ(child->LocalPosition(), (Vec2{40, 50}));
    // Doubled to (80, 100), turned a quarter to (-100, 80), then moved by (10, 20).
    EXPECT_TRUE(isAt({-90, 100}));
    child->SetWorldPosition({7, 8});
    EXPECT_TRUE(isAt({7, 8}));
    child->SetParentKeepingScreenPlace(parent->Parent());
    EXPECT_TRUE(isAt({7, 8}));
    // The size of 20 still appears doubled, so the new parent has not changed the scale on screen.
    EXPECT_NEAR(child->WorldRect().width, 40, 0.01);
}

TEST_F(Scene, AClonesReferencesAndHandlersPointIntoTheClone)
{
    const auto original = Make(R"xml(<Probe name="original" other="key">
        <Button name="key" size="40" click="Probe.Called(3)"/></Probe>)xml");
    const auto copy = original->Clone();
    copy->SetName("copy");
    copy->SetParent(original->Parent());
    EXPECT_EQ(copy->Get<Probe>()->other, copy->Find("key"));
    // The click has to reach the copy's own probe; a handler still bound to the original would
    // write original.3.
    Tap(copy->Find("key"));
    EXPECT_THAT(journal, testing::EndsWith("copy.start copy.3 "));
}

TEST_F(Scene, CollidersAnswerFrontFirstAndIgnoreClips)
{
    Make(R"(<Object>
        <Canvas order="1"><Probe name="front" with="BoxCollider" size="20"/></Canvas>
        <Clip size="10"><Probe name="back" with="BoxCollider" size="50" scale="2"/></Clip></Object>)");
    Wait();
    journal.clear();
    EXPECT_EQ(BoxCollider::AllAt({0, 0}).Count(), 2);
    Tap("front");
    // Only the back one reaches here: 50 doubled extends 50 from the centre. The clip of 10 does
    // not limit it.
    PressAt({40, 0});
    // Released over the front probe, the press that began on the back one ends without a tap for
    // either.
    MoveTo({0, 0});
    Release();
    EXPECT_EQ(journal, "front.press front.tap back.press ");
}

TEST_F(Scene, AFaultyTemplateNamesItsLine)
{
    for (const char* fault : {"<Nothing/>", R"(<Image colour="red"/>)", R"(<Image sprite="image/none"/>)",
                              R"(<Button click="Probe.Nothing"/>)", R"(<Text style="none"/>)", R"(<Probe other="x"/>)"})
        EXPECT_THAT([&] { Make(fmt::format("<Object>\n{}</Object>", fault)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(".xml:2: ")))
            << fault;
}
