#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gp {

/// What makes one edition of the game. Read once at start-up; the values here stand in for any that are not given.
struct GameSettings {
    enum class ItemType { passive, active, latent };
    /// In the order of the language selector.
    enum class SupportedLanguages {
        russian,
        english,
        ukrainian,
        german,
        spanish,
        italian,
        french,
        tchinese,
        schinese,
        korean,
        japanese,
        portuguese,
        czech,
        dutch,
        polish,
        hungarian,
        romanian,
        danish
    };
    enum class AndroidSubPlatform { GooglePlay, Amazon, AmazonUnderground, SamsungGalaxyApps };

    /// Reads settings.json, then the "NAME=JSON" overrides. A bad entry of the file is logged and skipped; for a bad
    /// override the answer says what is wrong.
    [[nodiscard]] static std::optional<std::string> Load(const std::vector<std::string>& overrides);

    static inline std::string currentGamePrefix = "GP";
    /// Seconds between striking out a task entry and removing it.
    static inline float timeBeforeRemoveText = 1.7f;
    static inline float centerOfFirstStringInPerncent = 0.75f;
    static inline float centerOfSecondStringInPerncent = 0.25f;
    static inline float wordsMinHorizontalSpacingMultiplier = 0.75f;
    static inline float imageMinHorizontalSpacingMultiplier = 0.7f;
    static inline float startSoundVolume = 0.5f;
    static inline float startMusicVolume = 0.5f;
    static inline bool showPanoramaScrollTutorial = false;
    static inline bool showPrescriptOnScene = true;
    /// A level's pre-script plays on the load screen instead of inside the level.
    static inline bool showPrescriptBeforeScene = false;
    static inline bool showCrossPromo = true;
    static inline bool showBlackScreen = true;
    static inline bool useAssetBundles = false;
    static inline bool useInAppReview = true;
    static inline float puzzleRotationAngleSpeed = 5;
    /// Scene numbers.
    static inline int drawerTutorialLevel = 3;
    static inline int firstTutorialLevel = 2;
    static inline float scoreStarsMultiplier = 0.8f;
    static inline float startMapScale = 1.35f;
    static inline float animationTimePerFrame = 0.015f;
    static inline int targetFrameRate = 45;

    /// This game's identifier in the stores.
    static inline std::string applicationId = "org.example.gullpoint";
    static inline std::string pushAppId;
    /// The maker's pages, in each store and on the social network. The menu hides a button whose address is empty.
    static inline std::string moreGamesUrlGooglePlay;
    static inline std::string moreGamesUrlSamsung;
    static inline std::string moreGamesUrlAmazon;
    static inline std::string socialPageUrl;
    /// Identifiers between commas; the default of the remote list of test devices.
    static inline std::string testDeviceIds;
    /// Nothing leaves the machine while these are empty.
    static inline std::string remoteConfigUrl;
    static inline std::string assetPackUrl;
};

}  // namespace gp
