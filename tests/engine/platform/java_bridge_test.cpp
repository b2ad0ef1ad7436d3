/*
 * Checks calls from the game to Java and back through a fake host, which records each call with
 * its arguments. Values must keep their types on the way, and calls that cannot be made must
 * throw.
 */
#include "engine/platform/java_bridge.h"

#include <gtest/gtest.h>

#include "support/fake_java_bridge.h"

namespace Engine {
namespace {

TEST(JavaBridge, ArgumentsKeepTheirJavaTypes) {
    Testing::FakeJavaBridge host;
    JavaClass("a.Host").CallStatic(
        "send", {"text", 3, true, 1.5f, JavaBytes{1, 2}, std::vector{4, 5}, JavaValue()});

    EXPECT_EQ(host.Trace(),
              std::vector<std::string>{R"(send("text", 3, true, 1.5, byte[2], [4, 5], null))"});
    const JavaArgs args = host.Calls().at(0).args;
    EXPECT_EQ(args[3].As<float>(), 1.5f);
    EXPECT_THROW(args[1].As<std::string>(), JavaError);
    // A null reads as an empty string, while a number read as a string throws.
    EXPECT_EQ(args[6].As<std::string>(), "");
}

TEST(JavaBridge, MissingClassesAndNullObjectsThrow) {
    const JavaClass gone("a.Gone");
    EXPECT_THROW(gone.CallStatic("call"), JavaError);

    Testing::FakeJavaBridge host;
    // Made before the host existed, so the class is looked up at each use, not on construction.
    EXPECT_TRUE(gone.Exists());
    host.missingClasses = {"a.Gone"};
    EXPECT_THROW(gone.New(), JavaError);
    EXPECT_THROW(JavaObject().Call("call"), JavaError);
    EXPECT_TRUE(host.Calls().empty());
}

TEST(JavaBridge, HostCallsAListenerAfterTheGameHasLetGoOfIt) {
    Testing::FakeJavaBridge host;
    int pressed = 0;
    const auto onClick = [&](const JavaArgs& args) { pressed = args.at(0).As<int>(); };
    // The listener is a temporary: after this call only the host's recorded arguments still hold
    // it.
    JavaClass("a.Host").CallStatic("ask",
                                   {JavaListener::Create("a.Click", {{"onClick", onClick}})});

    const auto listener = host.Calls().at(0).args.at(0).As<JavaObject>();
    listener.Call("onClick", {2});
    EXPECT_EQ(pressed, 2);
    EXPECT_THROW(listener.Call("onCancel"), JavaError);
}

} // namespace
} // namespace Engine
