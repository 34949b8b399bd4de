// The one file that is compiled anew for each module: WRAPPER_BUILD names its row in Builds.h.
#include "Maker.h"
#include "VST_MFX_Wrapper/PluginFactory.h"
#include "VST_MFX_Wrapper/Wrapper.h"
#include "shared/DebugLog.h"

namespace {

constexpr const WrapperBuildConfig& kBuild = WRAPPER_BUILD;
constexpr std::int32_t kAnyNumberOfInstances = 0x7FFFFFFF;

/// Into a field of zeros, of which the last always stays.
template <std::size_t Size>
void Fill(char (&field)[Size], const std::string& text) {
    text.copy(field, Size - 1);
}

com::Ptr<CPluginFactory> MakeFactory() {
    FactoryInfoRecord maker{.vendor = "Trolvane Midi Software"};
    Fill(maker.url, maker::kHomePage);
    Fill(maker.email, std::string{"mailto:"} + maker::kMailAddress);

    ClassInfoRecord info{kBuild.moduleClassId, kAnyNumberOfInstances, "Midi Module Class"};
    Fill(info.name, kBuild.ClassName());

    auto factory = com::Make<CPluginFactory>(maker);
    factory->registerClass({info, CreateWrapperInstance, &kBuild});
    return factory;
}

}  // namespace

extern "C" IPluginFactory* GetPluginFactory() noexcept {
    DEBUG_LOG("GetPluginFactory in");
    com::Ptr<CPluginFactory> factory{CPluginFactory::Current()};
    if (!factory) com::Guarded([&] { factory = MakeFactory(); });
    DEBUG_LOG("GetPluginFactory out");
    return factory.Detach();
}
