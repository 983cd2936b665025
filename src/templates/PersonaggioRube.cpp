/*
 * Switches one drop between waiting and falling through its Box2D body: an enabled body is a
 * falling one, while the free flag tells separately whether a drop may be reserved. A drop that is
 * reserved but not yet let go is neither.
 */
#include "templates/PersonaggioRube.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/base/Random.h"

namespace fennimo {

PersonaggioRube::PersonaggioRube(b2Body& corpo, Sprite& sprite, int puntiEnergia)
    : corpo_(&corpo),
      sprite_(&sprite),
      startScale_(sprite.getScaleX(), sprite.getScaleY()),
      puntiEnergia_(puntiEnergia) {
  putAway();
}

bool PersonaggioRube::isFalling() const { return corpo_->IsEnabled(); }

void PersonaggioRube::reset() {
  corpo_->SetLinearVelocity({0, 0});
  corpo_->SetAngularVelocity(0);
  sprite_->setScale(startScale_.x, startScale_.y);
  saved_ = false;
  setCategory(1);
}

void PersonaggioRube::fall() {
  corpo_->SetEnabled(true);
  corpo_->ApplyTorque(randomBool() ? 0.6f : -0.6f, true);
}

void PersonaggioRube::fallThrough() { setCategory(0); }

// Box2D forbids disabling or moving a body during a step, so call this between steps.
void PersonaggioRube::putAway() {
  corpo_->SetEnabled(false);
  corpo_->SetTransform({0, 0}, 0);
  sprite_->stopAllActions();
  sprite_->setOpacity(0);
  free_ = true;
}

// Box2D tests a category against the other fixture's mask, so with 0 no mask matches.
void PersonaggioRube::setCategory(int bits) {
  for (b2Fixture* fixture = corpo_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = static_cast<uint16>(bits);
    fixture->SetFilterData(filter);
  }
}

}  // namespace fennimo
