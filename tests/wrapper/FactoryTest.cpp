/*
 * Checks what a host sees of a module from outside: the slot of each interface method, the calling
 * convention, the factory's records and the skins. The first tests compare slot numbers with fixed
 * lists and then call through the tables by number, since host and module are built from the same
 * declarations and would agree even on a wrong one. The later tests go through the factory and the
 * effect in the ordinary way, and watch reference counts and the identity of the interface
 * pointers.
 */
#include <bit>
#include <cstring>

#include "shared/Text.h"
#include "tests/wrapper/Fixture.h"

namespace {

using namespace host;
using testing::HasSubstr;
using testing::StartsWith;

/// Our compiler makes a pointer to a virtual method of the method's offset in the table, plus one.
template <class Method>
int SlotOf(Method method) {
    // The pointer to a method is two 32-bit words, and the first holds the offset plus one. Slot 3
    // lies at offset 12 and is stored as 13, and 13 / 4 = 3, as the division drops the extra one.
    // The cast compiles only while such a pointer is exactly that large.
    return std::bit_cast<std::array<int, 2>>(method)[0] / int(sizeof(void*));
}

// Gives the slots in the order of the arguments, so each expected list has to be read side by side
// with its methods.
template <class... Methods>
std::vector<int> SlotsOf(Methods... methods) {
    return {SlotOf(methods)...};
}

// The test host shares the declarations, so no other test would notice a method that has moved.
TEST(ModuleInterfaces, KeepTheHostsSlots) {
    using Slots = std::vector<int>;
    using H = HostMidiEventInterface;
    // Slots 0 to 2 are those of IUnknown, so an interface's own methods start at 3. The numbers
    // skipped here, such as 11 and 18, are entries that the list does not name, but they must stay
    // in the declaration: without one, every later method would move up.
    EXPECT_EQ(SlotsOf(&H::createEvent, &H::createSysex, &H::cloneEvent, &H::releaseEvent, &H::sendTimed, &H::sendLive,
                      &H::setTime, &H::getTime, &H::getLength, &H::setFlag, &H::isImmediate, &H::setChannel,
                      &H::getChannel, &H::getStatus, &H::getData1, &H::getData2, &H::getData3, &H::setData3, &H::slot29,
                      &H::slot31, &H::getSysexLength, &H::getSysexBytes),
              (Slots{3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 19, 21, 23, 24, 29, 31, 33, 34}));
    using M = MasterTrackInfo;
    EXPECT_EQ(
        SlotsOf(&M::ticksPerQuarter, &M::msecsToTicks, &M::ticksToMsecs, &M::tempoCount, &M::tempoAt, &M::tempoIndexAt,
                &M::ticksToBars, &M::barsToTicks, &M::meterCount, &M::meterAt, &M::meterIndexAt),
        (Slots{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    using E = IMidiEffect;
    EXPECT_EQ(SlotsOf(&E::initialize, &E::terminate, &E::getInfo, &E::configure, &E::receiveEvent, &E::playAction,
                      &E::positAction, &E::swapAction, &E::stopAction, &E::startAction),
              (Slots{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    using F = IPluginFactory;
    EXPECT_EQ(SlotsOf(&F::readFactoryInfo, &F::classCount, &F::readClassInfo, &F::createInstance), (Slots{3, 4, 5, 6}));
    using C = IGenericPlugController;
    EXPECT_EQ(SlotsOf(&C::findParameterByName, &C::parameterChanged, &C::parameterCount, &C::readParameterName,
                      &C::findParameterByTag),
              (Slots{3, 4, 5, 6, 7}));
    using U = IUIFactory2;
    // Three interfaces share this list, and the count starts again at 3 with each:
    // IPersistentChunk has 3 to 5, IUIFactory2 has 3 to 5 and IViewFactory has 3 and 4.
    EXPECT_EQ(SlotsOf(&IPersistentChunk::readChunkId, &IPersistentChunk::setChunk, &IPersistentChunk::getChunk,
                      &U::findUIObject, &U::readSkinTemplate, &U::readSkinResource, &IViewFactory::createView,
                      &IViewFactory::slot4),
              (Slots{3, 4, 5, 3, 4, 5, 3, 4}));
    using V = IPlugView;
    EXPECT_EQ(SlotsOf(&V::attachToParent, &V::detachFromParent, &V::slot5, &V::slot6, &V::slot7, &V::setRect),
              (Slots{3, 4, 5, 6, 7, 8}));
    using S = SelectionStub;
    EXPECT_EQ(SlotsOf(&HostInfoInterface::hostName, &HostInfoInterface::hostVersion, &HostInfoInterface::hostBuild,
                      &S::Slot3, &S::Slot4, &S::Slot5, &S::Slot6, &S::Slot7),
              (Slots{3, 4, 5, 3, 4, 5, 6, 7}));
}

/// Calls a slot as a host made by another compiler does: through the object's table, __stdcall, the object first.
template <class Result, class... Arguments>
Result CallSlot(IUnknown* object, int slot, Arguments... arguments) {
    using Entry = Result(__stdcall*)(IUnknown*, Arguments...);
    // The first word of a COM object points to its table, so reading the object as a pointer to
    // entries and indexing it gives the function. The parameter types are deduced from the
    // arguments and nothing compares them with the method, so a caller must pass the exact types,
    // as with `Tick{0}` below.
    return (*reinterpret_cast<Entry* const*>(object))[slot](object, arguments...);
}

// Both sides share the declarations here too, so a method that lost its calling convention would pass every other test.
TEST(ModuleInterfaces, TakeCallsThroughTheirTablesAsCOMMakesThem) {
    // From here on the methods are named by number alone; the lists in the test above tell which
    // is which. Slot 4 of the factory is `classCount` and slot 5 is `readClassInfo`.
    const ModuleProduct& product = kModules[2];
    const MidiModule module{product};
    const auto factory = module.Factory();
    ClassInfoRecord info{};
    EXPECT_EQ(CallSlot<int>(factory.Get(), 4), 1);
    EXPECT_EQ(CallSlot<ModuleResult>(factory.Get(), 5, 0, &info), kAccepted);
    EXPECT_EQ(info.classId, product.classId);

    // The 8 is the record's size, which `getInfo` checks before it writes. The -1 has to be
    // replaced by 1.
    EffectInfoRecord record{8, -1};
    EXPECT_EQ(CallSlot<ModuleResult>(&module.Effect(), 5, &record), kAccepted);
    EXPECT_EQ(record.flag, 1);
    // Slot 11 is `stopAction`, which is accepted even though this effect was never initialized.
    EXPECT_EQ(CallSlot<ModuleResult>(&module.Effect(), 11, Tick{0}), kAccepted);
    GUID chunkId{};
    EXPECT_EQ(CallSlot<ModuleResult>(module.As<IPersistentChunk>().Get(), 3, &chunkId), kAccepted);
    EXPECT_EQ(chunkId, product.classId);
    std::int32_t size = 0;
    // Slot 5 is `readSkinResource`. Without a buffer for the text it still reports the size.
    EXPECT_EQ(CallSlot<ModuleResult>(module.As<IUIFactory2>().Get(), 5, "9", static_cast<void*>(nullptr), &size),
              kAccepted);
    EXPECT_EQ(size, 452);
    EXPECT_EQ(CallSlot<ModuleResult>(module.As<IViewFactory>().Get(), 4, 0), kRefused);

    // Now the other direction: the test host's own interfaces, called as a module would call them.
    // Slots 10, 16 and 19 are `getTime`, `getChannel` and `getData1`.
    ModuleContext context;
    HostMidiEvent event{.time = 7, .status = 0xB0, .channel = 3, .data1 = 64};
    const auto events = com::Query<HostMidiEventInterface>(context.Unknown());
    EXPECT_EQ(CallSlot<Tick>(events.Get(), 10, &event), 7);
    EXPECT_EQ(CallSlot<int>(events.Get(), 16, &event), 3);
    EXPECT_EQ(CallSlot<int>(events.Get(), 19, &event), 64);
    EXPECT_EQ(CallSlot<int>(com::Query<MasterTrackInfo>(context.Unknown()).Get(), 3), 480);
    EXPECT_STREQ(CallSlot<const char*>(com::Query<HostInfoInterface>(context.Unknown()).Get(), 3), "Test host");
}

// The sizes stand in the order of `kModules`, and `i` moves on only in the last line of the loop,
// so a new module needs its size here at the same place.
TEST(ModuleFactory, DescribesItsOneClassAndServesItsSkin) {
    const char* const sizes[] = {"0,30,461,286", "0,30,486,410", "0,30,777,432"};
    for (int i = 0; const ModuleProduct& product : kModules) {
        SCOPED_TRACE(product.name);
        const MidiModule module{product};
        const auto factory = module.Factory();

        FactoryInfoRecord maker;
        // Filled with ones, so that a field the factory leaves alone cannot pass as zero or as an
        // empty string.
        std::memset(&maker, 0xFF, sizeof maker);
        EXPECT_EQ(factory->readFactoryInfo(&maker), 0);
        EXPECT_STREQ(maker.vendor, "Trolvane Midi Software");
        EXPECT_THAT(maker.url, StartsWith("http"));
        EXPECT_THAT(maker.email, StartsWith("mailto:"));
        EXPECT_EQ(maker.flags, 0);

        ClassInfoRecord info;
        EXPECT_EQ(factory->classCount(), 1);
        EXPECT_EQ(factory->readClassInfo(0, &info), 0);
        EXPECT_EQ(info.classId, product.classId);
        EXPECT_EQ(info.cardinality, 0x7FFFFFFF);
        EXPECT_STREQ(info.category, "Midi Module Class");
        EXPECT_EQ(info.name, std::string{"Trolvane Midi Plug-Ins (VST) "} + product.name);
        // The one class has index 0, so the nearest indices on both sides must be refused.
        for (const int index : {-1, 1}) EXPECT_EQ(factory->readClassInfo(index, &info), E_INVALIDARG);

        GUID chunkId;
        EXPECT_EQ(module.As<IPersistentChunk>()->readChunkId(&chunkId), 0);
        EXPECT_EQ(chunkId, product.classId);
        EXPECT_THAT(module.Skin(), HasSubstr(Format("<view name=\"MFC_VIEW\" size=\"%s\"/>", sizes[i++])));
    }
}

// The second round starts after both pointers of the first are gone, so the factory must also be
// available again after its last release.
TEST(ModuleFactory, IsSharedWhileHeldAndCreatesOnlyWhatItHas) {
    const MidiModule module{kModules[0]};
    for (int round = 0; round < 2; ++round) {
        const auto first = module.Factory();
        const auto second = module.Factory();
        EXPECT_EQ(first.Get(), second.Get());
        // One reference each for `first` and `second`. `ReferencesOf` adds one and takes it back,
        // so it returns the count as it was.
        EXPECT_EQ(ReferencesOf(*first), 2u);
        EXPECT_EQ(first->classCount(), 1);
    }

    // Each pair has one thing wrong: first the class of another module with a good interface, then
    // the right class with an interface it cannot create.
    for (const auto& [classId, iid] :
         {std::pair{kModules[1].classId, IMidiEffect::kIid}, {kModules[0].classId, IPlugView::kIid}}) {
        // Starts as something other than null, so the null expected below must have been written
        // by the failing call.
        void* object = &object;
        EXPECT_EQ(module.Factory()->createInstance(classId, iid, &object), E_NOINTERFACE);
        EXPECT_EQ(object, nullptr);
    }
}

// Interfaces reached by different ways must lead to the same object, and every pointer taken on
// the way must be given back: the count is 1 at the start and again at the end.
TEST(ModuleEffect, AnswersItsFaces) {
    const MidiModule module{kModules[0]};
    EXPECT_EQ(ReferencesOf(module.Effect()), 1u);
    EXPECT_EQ(module.As<IPluginBase>().Get(), &module.Effect());
    EXPECT_EQ(module.As<IUIFactory>().Get(), module.As<IUIFactory2>().Get());
    EXPECT_EQ(module.As<IPlugController>().Get(), module.As<IGenericPlugController>().Get());
    // COM's identity rule: asking for IUnknown gives the same pointer whichever interface is
    // asked.
    EXPECT_EQ(com::Query<IUnknown>(module.As<IViewFactory>().Get()).Get(), &module.Effect());
    EXPECT_FALSE(module.As<IMfxTempoMap>());

    // The record is 8 bytes long. One that claims 7 is too small for the flag and stays untouched
    // at -1.
    for (const auto& [size, flag] : {std::pair{7u, -1}, {8u, 1}}) {
        EffectInfoRecord info{size, -1};
        module.Effect().getInfo(&info);
        EXPECT_EQ(info.flag, flag);
    }

    // Both known names lead to the same controller, and case matters. For an unknown name the
    // pointer stays null and the buffer empty.
    for (const auto& [name, found] : {std::pair{"editor", true}, {"inspector", true}, {"Editor", false}}) {
        com::Ptr<IPlugController> controller;
        EXPECT_EQ(module.As<IUIFactory>()->findUIObject(name, controller.Out()), found ? 0 : 1);
        EXPECT_EQ(controller.Get(), found ? module.As<IPlugController>().Get() : nullptr);
        char copy[16] = "";
        EXPECT_EQ(module.As<IUIFactory>()->readSkinTemplate(name, copy, nullptr, nullptr), found ? 0 : 1);
        EXPECT_STREQ(copy, found ? name : "");
    }
    EXPECT_EQ(ReferencesOf(module.Effect()), 1u);
}

// Any module serves every skin, not just the one for its own view, so a single module is enough
// here. The numbers start at 1 and follow the order of this list.
TEST(ModuleEffect, ServesAllNineSkinsByNumber) {
    const MidiModule module{kModules[1]};
    const auto skins = module.As<IUIFactory2>();
    for (int id = 1; const char* extent : {"572,569", "461,286", "777,432", "486,410", "713,569", "302,122", "360,254",
                                           "429,384", "716,652"}) {
        char text[1024] = "";
        std::int32_t size = 0;
        EXPECT_EQ(skins->readSkinResource(std::to_string(id++).c_str(), text, &size), 0);
        // All nine have the same length because each extent is seven characters long, such as
        // "572,569". The size leaves out the terminating zero, as `strlen` confirms.
        EXPECT_EQ(size, 452);
        EXPECT_EQ(std::strlen(text), 452u);
        EXPECT_THAT(text, HasSubstr("<template name=\"editor\">"));
        EXPECT_THAT(text,
                    HasSubstr("name=\"host.PresetViewHorizontalSmallNewer\" data=\"Preset\" size=\"5,5,140,20\""));
        EXPECT_THAT(text, HasSubstr(Format("name=\"MFC_VIEW\" size=\"0,30,%s\"", extent)));
    }
    // 65537 is 0x10001 and would pass for skin 1 if it were cut to 16 bits. The others lie just
    // outside 1 to 9 or are no numbers at all.
    for (const char* text : {"0", "-1", "10", "65537", "skin", ""}) {
        EXPECT_EQ(skins->readSkinResource(text, nullptr, nullptr), 1) << text;
    }
}

}  // namespace
