#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/world/component.h"

namespace gp {

class Image;
class Text;
struct LevelParameters;
struct LevelRating;

/// The end screen: counts the pass, rates it, stores the result and shows it.
class EndScreenController : public Component {
public:
    static inline Ref<EndScreenController> Instance;
    static void Describe(Schema<EndScreenController>& schema);

    /// `value` is the time taken in a time-scored level, else the points gained.
    void ScoreAndStarsCalculation(float value);

    void HelpButton();
    void OpenStand(Ref<SceneObject> stand);
    void CloseStand(Ref<SceneObject> stand);
    void NextCollection(Ref<SceneObject> scrollContent);
    void PreviousCollection(Ref<SceneObject> scrollContent);

private:
    void OnCreate() override;
    void CountPass() const;
    void RateByPoints(const LevelParameters& level, float points);
    void Award(const LevelRating& rating);
    Task ShowStars(int stars);

    Ref<Image> placeStar;
    Sprite oneStar;
    Sprite twoStar;
    Sprite theerStar;
    /// Shown in time-scored levels only; optional.
    Ref<SceneObject> endscreenImage;
    Ref<Text> scores;
    Ref<SceneObject> infoPanel;
    int score = 0;
    int sceneBuildIndex = 0;
    std::string sceneBuildName;
};

}  // namespace gp
