#pragma once
// The iOS command channel: numbered commands with a JSON body, sent to the native host, and the host's replies
// ("code,info") routed to NimSDK. Scene authors place the component; the channel itself is static. No native host
// is linked into the desktop game, so every command answers the empty text unless a test connects one.

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace ladle {

class VexHost final : public engine::Component {
public:
    // set-up
    static constexpr int ZK_INIT_PLUGIN = 0x111111, ZK_SET_PRIVACY = 0x111112, ZK_INIT_WITHOUTGDPR = 0x111114,
                         ZK_GET_IS_INITIALIZED = 0x111115, ZK_LOAD_ADS = 0x111116;
    // banner
    static constexpr int ZK_SHOW_BANNER = 0x1, ZK_HIDE_BANNER = 0x2, ZK_SET_BANNER_POSITION = 0x3,
                         ZK_GET_IS_BANNER_SHOW = 0x4, ZK_HAS_BANNER = 0x5, ZK_RESET_FACEBOOK_BANNER = 0x6;
    // interstitial
    static constexpr int ZK_GET_IS_INTERSTITIAL_SHOW = 0x100001, ZK_HAS_INTERSTITIAL = 0x100008,
                         ZK_SHOW_INTERSTITIAL = 0x100009;
    // video
    static constexpr int ZK_HAS_VIDEO = 0x200001, ZK_SHOW_VIDEO = 0x200002, ZK_GET_IS_VIDEO_SHOW = 0x200004;
    // native ads
    static constexpr int ZK_HAS_NATIVE = 0x300001, ZK_SHOW_NATIVE = 0x300002, ZK_HIDE_NATIVE = 0x300003,
                         ZK_SET_NATIVE_BG_ENABLE = 0x300006, ZK_NATIVE_CLICK = 0x300008, ZK_SET_SCALE_ENABLE = 0x300009;
    // icon ads
    static constexpr int ZK_SET_ICON = 0x400001, ZK_HAS_ICON = 0x400002, ZK_SHOW_ICON = 0x400003,
                         ZK_HIDE_ICON = 0x400004, ZK_ICON_CLICK = 0x400005, ZK_SET_ICON_SCALE_ENABLE = 0x400006;
    // purchase
    static constexpr int ZK_PURCHASE_INIT = 0x511111, ZK_VALIDATE_PRODUCTID = 0x511112, ZK_PURCHASE_PURCHASE = 0x511113,
                         ZK_PURCHASE_PURCHASE_VERIFY = 0x511114, ZK_SUB_ANDPURCHASE_RESTORE = 0x511116,
                         ZK_CAN_MAKE_PAYMANTS = 0x511117;
    // social and memory
    static constexpr int ZK_HAS_FOLLOW_TASK_FOR_FEATURE = 0x611111, ZK_CLICK_FOLLOW_TASK_FOR_FEATURE = 0x611112,
                         ZK_GET_MEMORY = 0x611113;
    // Umeng: start, end and fail are ZK_VN_UMENG_COUNTEVENT plus the level type
    static constexpr int ZK_SET_UMENG = 0x800001, ZK_VN_UMENG_COUNTEVENT = 0x800003, ZK_VN_UMENG_LEVELSTART = 0x800004,
                         ZK_VN_UMENG_LEVELEND = 0x800005, ZK_VN_UMENG_LEVELFAIL = 0x800006;
    // attribution
    static constexpr int ZK_SET_ADJUST_WITH_APPTOKEN = 0xA00001, ZK_INIT_APPSFLYER = 0xA00002;
    // online parameters
    static constexpr int ZK_GET_CHECK_CTRL = 0xB00001, ZK_SET_LEVEL = 0xB00002, ZK_GET_ONLINE_PARAM = 0xB00003,
                         ZK_SET_AUTO_ROTATE_ENABLE = 0xB00004, ZK_SET_POSITION_OF_L_P = 0xB00005,
                         ZK_GET_AREA_CODE = 0xB00007, ZK_SET_GA_ENABLE = 0xB00009, ZK_INIT_SILENCE_PUSH = 0xB0000A,
                         ZK_SEND_EMAIL = 0xB0000B;
    // debug
    static constexpr int ZK_CLEAR_DEBUG_HELPER = 0xC00005;
    // rating, sharing, consent
    static constexpr int ZK_RATE = 0xD00003, ZK_CAN_SHARE_TO = 0xD00004, ZK_SHARE_TO = 0xD00005,
                         ZK_TRACK_WITH_TOKEN = 0xD00007, ZK_GET_GDPR_INFO = 0xD00009, ZK_IS_CHILD_FACEBOOK = 0xD0000B,
                         ZK_IS_GET_APP_INSTALL_TIME = 0xD0000C, ZK_IS_GET_APP_USE_TIME = 0xD0000D,
                         ZK_SHOW_GDPR = 0xD0000F;
    // device
    static constexpr int ZK_GET_IDFA = 0xE00001, ZK_GET_NETWORK_TYPE = 0xE00002, ZK_FORCE_TO_CLOSE_AD = 0xE00003;
    // session
    static constexpr int ZK_SET_SESSION_IDLE_LIMIT = 0xF00001, ZK_GET_TIME = 0xF00002;
    // test
    static constexpr int TEST = 0x999999;

    /// Sends one command; the host's immediate answer, or the empty text when no host is connected.
    static std::string invokeVex(int commandId, const std::string& body);
    /// A reply of the host: a decimal code and an info text joined by the first ",".
    static void invokeVexCallback(const std::string& message);
    /// Also told of every reply with a valid code; nothing in the game sets it.
    static inline std::function<void(int, const std::string&)> invokeVexCallbackA;

private:
    void OnStart() override;
};

}  // namespace ladle
