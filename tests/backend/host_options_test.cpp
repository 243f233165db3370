// The host's command line, device emulation and the screen-size rule.
#include <gtest/gtest.h>

#include "platform/host/host.h"

namespace lullabo {
namespace {

// Covers both ways to write a value, "--size=1024x768" and "--os android", in one command line.
TEST(HostOptions, ReadsFlagsAndPassesTheRestToTheAppInOrder) {
  const auto p = parse_host_options({"--headless", "--script", "run.txt", "--scene", "x.json", "--size=1024x768",
                                     "--os", "android", "--arch=ARM", "--resolution", "768x1024", "--immersive",
                                     "2400x1080", "--fullscreen", "--renderer", "cpu", "--trace", "extra"});
  // Stops here on an error, since the options would then say nothing useful.
  ASSERT_EQ(p.error, "");
  const HostOptions& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.trace);
  EXPECT_EQ(o.renderer, Renderer::kCpu);
  EXPECT_EQ(o.script, "run.txt");
  EXPECT_EQ(o.size, (Size{1024, 768}));
  EXPECT_EQ(o.os, OsFamily::kAndroid);
  EXPECT_EQ(o.arch, "ARM");
  // Parsing keeps the size as written, upright; it is not turned to 1024x768 here.
  EXPECT_EQ(o.resolution, (Size{768, 1024}));
  EXPECT_EQ(o.immersive, (Size{2400, 1080}));
  // An unknown flag is no error. "--scene", its value and the stray "extra" keep their order, even
  // with host flags between them.
  EXPECT_EQ(o.app_args, (std::vector<std::string>{"--scene", "x.json", "extra"}));
}

TEST(HostOptions, BadValuesAreRefusedWithTheFlagNamed) {
  // Sizes need exactly two numbers, neither of them zero, and names must match in case: "arm" is
  // refused where "ARM" is accepted. A flag at the end of the line with no value has its own
  // message.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--size", "1024"}, "--size: \"1024\" is not WIDTHxHEIGHT"},
      {{"--size", "0x768"}, "--size: \"0x768\" is not WIDTHxHEIGHT"},
      {{"--resolution=12x3x4"}, "--resolution: \"12x3x4\" is not WIDTHxHEIGHT"},
      {{"--os", "beos"}, "--os: \"beos\" is not one of android, ios, linux, windows, macos"},
      {{"--arch", "arm"}, "--arch: \"arm\" is not ARM or x86"},
      {{"--script"}, "--script needs a value"},
      {{"--renderer=opengl"}, "--renderer: \"opengl\" is not auto, gpu or cpu"},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(parse_host_options(args).error, error);
}

TEST(DeviceEmulation, FlagsOverrideTheRealDeviceAndImmersiveNeedsItsSize) {
  DeviceInfo real;
  real.os = OsFamily::kLinux;
  real.cpu_architecture = "x86";
  real.resolution_width = 1920, real.resolution_height = 1080;
  // With no flags given, the real device's facts come through.
  const DeviceInfo same = emulate_device(real, {});
  EXPECT_EQ(same.os, OsFamily::kLinux);
  EXPECT_FALSE(same.immersive_supported);

  HostOptions o;
  // Only these three are set. The resolution is left out on purpose of the check below: it must
  // stay the real 1920 and not take the immersive width of 2340.
  o.os = OsFamily::kAndroid;
  o.arch = "ARM";
  o.immersive = Size{2340, 1080};
  const DeviceInfo phone = emulate_device(real, o);
  EXPECT_EQ(phone.os, OsFamily::kAndroid);
  EXPECT_EQ(phone.cpu_architecture, "ARM");
  EXPECT_EQ(phone.resolution_width, 1920);
  // The real device has no immersive mode; giving a size for it is what switches it on.
  EXPECT_TRUE(phone.immersive_supported);
  EXPECT_EQ(phone.immersive_width, 2340);
}

}  // namespace
}  // namespace lullabo
