#!/usr/bin/python3
"""The falling-snowflake particle effect: texture "xuehua2.png" and emitter "xuehua2.plist".

The game tints the flakes yellow and places the emitter at the screen centre
(360, 640); spawn positions spread over the whole width and height around it.
"""
import math
import plistlib

from draw import Svg, circle, f, group, path
from pipeline import asset


def flake():
    s = Svg(32, 32)
    glow = circle(16, 16, 13, fill="#FFFFFF", extra='opacity="0.35"')
    arms = ""
    for i in range(6):
        a = math.radians(i * 60)
        ex, ey = 16 + 12 * math.cos(a), 16 + 12 * math.sin(a)
        arms += path("M16,16 L%s,%s" % (f(ex), f(ey)), stroke="#FFFFFF", sw=2.6)
        for t, k in ((0.55, 4.0),):
            bx, by = 16 + 12 * t * math.cos(a), 16 + 12 * t * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(45)
                arms += path("M%s,%s L%s,%s" % (f(bx), f(by), f(bx + k * math.cos(b)), f(by + k * math.sin(b))),
                             stroke="#FFFFFF", sw=2)
    s.add(group(glow, extra='filter="%s"' % s.blur(2)), arms, circle(16, 16, 3, fill="#FFFFFF"))
    s.write_png(asset("xuehua2.png"))


def emitter():
    p = {
        "configName": "xuehua2",
        "maxParticles": 40,
        "duration": -1.0,
        "emitterType": 0,
        "emissionRate": 4.0,
        "gravityx": 0.0,
        "gravityy": -20.0,
        "speed": 40.0,
        "speedVariance": 15.0,
        "angle": 270.0,
        "angleVariance": 10.0,
        "particleLifespan": 10.0,
        "particleLifespanVariance": 3.0,
        "sourcePositionx": 0.0,
        "sourcePositiony": 0.0,
        "sourcePositionVariancex": 360.0,
        "sourcePositionVariancey": 640.0,
        "startParticleSize": 24.0,
        "startParticleSizeVariance": 10.0,
        "finishParticleSize": 16.0,
        "finishParticleSizeVariance": 6.0,
        "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 0.9,
        "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0, "startColorVarianceBlue": 0.0,
        "startColorVarianceAlpha": 0.1,
        "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
        "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
        "finishColorVarianceAlpha": 0.0,
        "rotationStart": 0.0, "rotationStartVariance": 180.0,
        "rotationEnd": 180.0, "rotationEndVariance": 180.0,
        "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
        "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
        "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
        "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
        "blendFuncSource": 770,
        "blendFuncDestination": 771,
        "textureFileName": "xuehua2.png",
    }
    with open(asset("xuehua2.plist"), "wb") as out:
        plistlib.dump(p, out, sort_keys=True)


if __name__ == "__main__":
    flake()
    emitter()
