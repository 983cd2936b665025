#include "pages/puzzles/PuzzlePageLayer.h"

#include <cctype>

#include "pages/puzzles/JigsawProps.h"

namespace fennimo {
namespace {

constexpr int kPianoKeys = 4;

/// The point of the prop's background at fractions of its size.
Vec2 onSfondo(const Node& prop, float x, float y) { return pointInContent(*prop.getParent(), x, y); }

/// The ball.
void palla_animation(PLOVA_SkeletonNode& ball) {
  playSound("Palla.mp3");
  animate(ball, "palla_arancione");
  stayBusyFor(ball, {"palla_arancione"});
}

/// The balloon.
void palloncino_animation(PLOVA_SkeletonNode& balloon) {
  const int trick = randomBool() ? 2 : 1;
  playSound(fmt::format("Palloncino_{}.mp3", trick));
  animate(balloon, fmt::format("palloncino_0{}", trick));
  stayBusyFor(balloon, {"palloncino_01"});
}

/// The toy car drives off to the left and comes back from the right, or does a stunt on the spot.
void macchinina_animation(PLOVA_SkeletonNode& car) {
  if (randomBool()) {
    const Vec2 home = car.getPosition();
    const float width = onSfondo(car, 1, 0).x;
    animate(car, "animation_drive");
    car.runAction(sequence(delay(1), easeIn(moveTo(1, {-0.2f * width, home.y}), 0.9f),
                           place({1.2f * width, home.y}), delay(1), easeOut(moveTo(0.8f, home), 2)));
    playSound("Macchinina_2.mp3");
  } else {
    animate(car, "animation", [&car] { animate(car, "back"); });
    stayBusyFor(car, {"animation", "back"});
    playSound("Macchinina_1.mp3");
  }
}

/// The squirrel with a parachute.
void scoiattolo_paracadute_animation(PLOVA_SkeletonNode& squirrel) {
  playSound("Scoiattolo_Paracadute.mp3");
  animate(squirrel, "animation", [&squirrel] { animate(squirrel, "animation_back"); });
  stayBusyFor(squirrel, {"animation", "animation_back"});
}

void keepShowering(PLOVA_SkeletonNode& squirrel) { squirrel.getSkeleton()->loop(0, "loop"); }

/// The squirrel in the shower.
void scoiattolo_doccia_animation(PLOVA_SkeletonNode& squirrel) {
  playSound("Scoiattolo_Doccia.mp3");
  animate(squirrel, "animation", [&squirrel] { keepShowering(squirrel); });
  stayBusyFor(squirrel, {"animation", "loop"});
}

void addPianoKeys(Sprite& piano) {
  for (int key = 1; key <= kPianoKeys; ++key) {
    Sprite* light = addSprite(piano, fmt::format("puzzle_cameretta_ogg06_{}.png", key), {0, 0}, 0, {0, 0});
    light->setTag(key);
    light->setVisible(false);
  }
}

/// Lights one more key of the toy piano; key 0 puts them all out.
void pianola_change_sprite(Node& piano, int key) {
  for (const auto& light : piano.getChildren()) {
    if (key == 0 || light->getTag() == key) light->setVisible(key != 0);
  }
}

void pianola_animation(Node& piano) {
  playSound("Pianola.mp3");
  std::vector<ActionPtr> tune;
  for (int key : {1, 2, 3, 4, 0}) {
    tune.push_back(call([&piano, key] { pianola_change_sprite(piano, key); }));
    tune.push_back(delay(key == 0 ? 0.8f : 0.4f));
  }
  piano.runAction(sequence(std::move(tune)));
}

/// The pinwheel.
void girandola_animation(Node& pinwheel) {
  playSound("Girandola.mp3");
  pinwheel.runAction(repeat(rotateBy(0.5f, 360), 6));
}

/// For a toy that has flown off the screen: a second later it fades in where it is now.
ActionPtr comeBack(const Node& toy) {
  return sequence(fadeOut(0), rotateTo(0, 0), place(toy.getPosition()), delay(1), fadeIn(1));
}

/// The rocket.
void razzo_animation(Node& rocket) {
  playSound("Razzo.mp3");
  const Vec2 space{rocket.getPositionX(), onSfondo(rocket, 0, 1.2f).y};
  rocket.runAction(sequence(delay(0.5f), moveTo(0.75f, space), comeBack(rocket)));
  rocket.runAction(sequence(scaleTo(0.5f, 1, 0.5f), scaleTo(0.1f, 1)));
}

/// The aeroplane.
void aereo_animation(Node& plane) {
  playSound("Aereo.mp3");
  const Vec2 takeOff{onSfondo(plane, 0.5f, 0).x, plane.getPositionY()};
  plane.runAction(
      sequence(easeIn(moveTo(1, takeOff), 2), moveTo(1.2f, onSfondo(plane, -0.2f, 1)), comeBack(plane)));
  plane.runAction(sequence(delay(0.8f), rotateTo(0.7f, 30)));
}

/// The lorry.
void camion_animation(Node& lorry) {
  playSound("Camion.mp3");
  const Vec2 home = lorry.getPosition();
  lorry.runAction(repeat(sequence(moveTo(0.5f, home - onSfondo(lorry, 0.05f, 0)), moveTo(0.5f, home)), 3));
}

/// The kite.
void aquilone_animation(Node& kite) {
  playSound("Aquilone.mp3");
  kite.runAction(sequence(easeIn(moveTo(1, onSfondo(kite, 0.3f, 1.2f)), 2), fadeOut(0), delay(1),
                          place(kite.getPosition()), fadeIn(1)));
}

/// A skeleton whose sound has its name, with a capital.
JigsawProp toy(const std::string& name, Vec2 at) {
  return skeletonProp(name, at, char(std::toupper(name.front())) + name.substr(1) + ".mp3");
}

std::vector<JigsawScenery> playplaces() {
  const auto standOnItsFoot = [](Sprite& rocket) { rocket.setAnchorPoint({0.5f, 0}); };
  const auto faceLeft = [](Sprite& plane) { plane.setFlippedX(true); };
  return {
      // The nursery school: unicorn, cup, spinning top or bunny, paint or robot.
      {"puzzle_asilo_bg.jpg",
       {toy("unicorno", {0.3f, 0.75f}), toy("bicchiere", {0.236f, 0.425f}),
        either(toy("trottola", {0.25f, 0.14f}), toy("coniglietto", {0.25f, 0.14f})),
        either(toy("colore", {0.75f, 0.11f}), toy("robottino", {0.75f, 0.11f}))}},
      // The bedroom: a wall decoration, ball, teddy or dinosaur, tambourine or piano, car.
      {"puzzle_cameretta_bg.jpg",
       {plainProp("puzzle_cameretta_ogg05.png", {0.32f, 0.82f}),
        skeletonProp("palla", {0.76f, 0.28f}, palla_animation),
        either(toy("orsetto", {0.225f, 0.5f}), toy("dinosauro", {0.225f, 0.5f})),
        either(toy("tamburello", {0.25f, 0.14f}),
               touchProp("puzzle_cameretta_ogg06.png", {0.25f, 0.14f}, pianola_animation, addPianoKeys)),
        skeletonProp("macchinina", {0.74f, 0.04f}, macchinina_animation)}},
      // The tree house: a pinwheel on its stick, two squirrels, rocket or aeroplane.
      {"puzzle_casetta_bg.jpg",
       {plainProp("puzzle_casetta_ogg04a.png", {0.2265f, 0.53f}),
        touchProp("puzzle_casetta_ogg04b.png", {0.2361f, 0.63f}, girandola_animation),
        skeletonProp("scoiattolo_paracadute", {0.225f, 0.3f}, scoiattolo_paracadute_animation),
        skeletonProp("scoiattolo_doccia", {0.75f, 0.64f}, scoiattolo_doccia_animation, keepShowering),
        either(touchProp("puzzle_cameretta_ogg07.png", {0.75f, 0.235f}, razzo_animation, standOnItsFoot),
               touchProp("puzzle_cameretta_ogg08.png", {0.655f, 0.07f}, aereo_animation, faceLeft))}},
      // The park: balloon, frog, lorry or digger, kite or bird.
      {"puzzle_giardinetti_bg.jpg",
       {skeletonProp("palloncino", {0.2205f, 0.458f}, palloncino_animation), toy("rana", {0.213f, 0.132f}),
        either(touchProp("puzzle_giardinetti_ogg07.png", {0.67f, 0.09f}, camion_animation),
               toy("ruspa", {0.67f, 0.03f})),
        either(touchProp("puzzle_giardinetti_ogg01.png", {0.73f, 0.75f}, aquilone_animation),
               toy("uccellino", {0.73f, 0.65f}))}},
  };
}

}  // namespace

bool PuzzlePageLayer::init() {
  if (!AssociationPuzzleClassicPage::init()) return false;
  addJigsawProps(*getSfondo(), playplaces());
  return true;
}

}  // namespace fennimo
