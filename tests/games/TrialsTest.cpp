#include "core/Singletons.h"
#include "games/SpoiltGame.h"
#include "playtest/Player.h"
#include "playtest/Trial.h"
#include "runtime/Drawing.h"

#include <gmock/gmock.h>

namespace plinkwood {

namespace {

void coverPiece(Clip& root)
{
    root.addNew<Container>().graphics().fill(Path::rectangle({0, 500, 2000, 220}), {});
}

void playMissingSound(Clip&)
{
    appScope().play("CommonSounds/nothing.mp3");
}

void leaveTimeOut(Clip&)
{
    appScope().after(1h, [] {});
}

void endTwice(Clip&)
{
    auto listener = std::make_shared<Handle>();
    *listener = appScope().on(StageEvent::backFromAct, [listener] {
        listener->cancel();
        theStage().dispatch(StageEvent::backFromAct);
    });
}

}

TEST(Trials, FailAGameThatIsAtFault)
{
    const std::pair<void (*)(std::string_view), std::string> cases[]{
        {spoilClass<coverPiece>, "cannot be touched"},
        {spoilClass<playMissingSound>, "Sound Not Found"},
        {spoilClass<leaveTimeOut>, "leaves behind 0 nodes and"},
        {spoilClass<endTwice>, "too often"},
    };
    for (const auto& [spoil, complaint] : cases) {
        Session session;
        spoil("DragDrop_Act");
        EXPECT_THAT([&] { playToTheEnd(session, selectGames({.game = "shadows_1_1"}).front()); },
            testing::ThrowsMessage<PlayFailure>(testing::HasSubstr(complaint)));
    }
}

}
