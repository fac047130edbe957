#include "app/sandbox_demo.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"

namespace app {

CLOCKRUN_DEFINE_OBJECT(SandboxDemo)

void SandboxDemo::Reflect(engine::TypeBuilder<SandboxDemo>& t) {
    t.Field("counterLabel", &SandboxDemo::counterLabel)
        .Field("spinTarget", &SandboxDemo::spinTarget)
        .Field("button", &SandboxDemo::button)
        .Field("burst", &SandboxDemo::burst)
        .Field("progress", &SandboxDemo::progress)
        .Field("dial", &SandboxDemo::dial)
        .Field("burstCount", &SandboxDemo::burstCount)
        .Field("dialPeriod", &SandboxDemo::dialPeriod)
        .Field("listContent", &SandboxDemo::listContent)
        .Field("listRows", &SandboxDemo::listRows)
        .Method("Click", &SandboxDemo::Click);
}

void SandboxDemo::Awake() {
    // An image's fill type cannot come from scene data (its field name, "type", is the key that
    // names the component), so the demo's two filled images are switched over here.
    for (engine::Image* image : {progress.Get(), dial.Get()})
        if (image) image->SetType(engine::Image::Type::Filled);
    FillList();
}

void SandboxDemo::FillList() {
    if (!listContent) return;
    for (int i = 0; i < listRows; ++i) {
        // Sized by the list's layout group: only the height is the row's own.
        engine::GameObject& row = engine::ui::CreateElement("Row " + std::to_string(i + 1), *listContent);
        row.AddComponent<engine::LayoutElement>().preferredHeight = 64;
        engine::Image& background = row.AddComponent<engine::Image>();
        background.SetColor(i % 2 ? engine::Color(1, 1, 1, 0.10f) : engine::Color(1, 1, 1, 0.18f));
        background.SetCornerRadius(14);
        engine::GameObject& label = engine::ui::CreateStretched("Label", row.transform());
        label.GetComponent<engine::RectTransform>()->SetSizeDelta({-32, 0});
        engine::Text& text = label.AddComponent<engine::Text>();
        text.SetText("Row <b>" + std::to_string(i + 1) + "</b>");
        text.SetFontSize(34);
        text.SetAlignment(engine::TextAnchor::MiddleLeft);
        text.SetRaycastTarget(false);
    }
}

void SandboxDemo::Update() {
    if (dial && dialPeriod > 0) dial->SetFillAmount(std::fmod(engine::Time::time() / dialPeriod, 1.0f));
}

void SandboxDemo::ShowCount() {
    if (counterLabel)
        counterLabel->SetText("Clicks: <b><color=#FFD23F>" + std::to_string(clicks_) + "</color></b>");
}

void SandboxDemo::Click() {
    ++clicks_;
    ShowCount();
    using engine::Tweens;
    if (spinTarget) {
        // A press during a spin restarts it from where the object stands.
        Tweens::Kill(*spinTarget);
        Tweens::LocalRotate(*spinTarget, {0, 360, 0}, 0.9f, engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::OutBack);
    }
    if (button) {
        Tweens::Complete(*button);
        Tweens::PunchScale(*button, {0.12f, 0.12f, 0}, 0.35f, 8, 0.6f);
    }
    if (progress) {
        Tweens::Kill(*progress);
        // Ten clicks fill the bar; the eleventh starts it over.
        const float target = static_cast<float>((clicks_ - 1) % 10 + 1) / 10.0f;
        if (target < progress->fillAmount()) progress->SetFillAmount(0);
        Tweens::Fill(*progress, target, 0.3f).SetEase(engine::Ease::OutCubic);
    }
    if (burst) burst->Emit(burstCount);
}

}  // namespace app
