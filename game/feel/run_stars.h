#pragma once
// The ending card's stars, earned by the run: three for a clean run, one fewer for each of the
// first two run-ins (RunnerFeel counts them), never fewer than one. Writes them into its label each
// time the card appears, the earned ones gold and the rest dim, and pops them in one after another.
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"

namespace Tovrin::Game {

class RunStars : public engine::Behaviour {
    CLOCKRUN_OBJECT(RunStars, engine::Behaviour)
public:
    static constexpr int kMaxStars = 3;

    float firstDelay = 0.35f;    // seconds before the first star shows
    float starInterval = 0.22f;  // seconds between stars

    // The stars a run with `hits` run-ins earns.
    static int StarsFor(int hits);
    int stars() const { return stars_; }

    static void Reflect(engine::TypeBuilder<RunStars>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(int lit);

    int stars_ = kMaxStars;
    int shownLit_ = -1;
    double startedAt_ = 0;
};

}  // namespace Tovrin::Game
