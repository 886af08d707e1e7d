#!/usr/bin/python3
"""The falling-sparkle particle effect: texture "xuehua2.png" and emitter "xuehua2.plist".

The game tints the sparkles yellow and places the emitter at the screen centre
(360, 640); spawn positions spread over the whole width and height around it.
"""
import plistlib

from draw import Svg, circle, f, group, path
from pipeline import asset


def sparkle_texture():
    """A soft four-pointed sparkle: tinted yellow by the game, it drifts down like specks of
    sunlight, which suits the sunny title as well as the play screens (where it passes
    behind the question)."""
    s = Svg(32, 32)
    glow = circle(16, 16, 12, fill="#FFFFFF", extra='opacity="0.4"')
    star = ("M16,2 Q17.6,14.4 30,16 Q17.6,17.6 16,30 Q14.4,17.6 2,16 Q14.4,14.4 16,2 Z")
    s.add(group(glow, extra='filter="%s"' % s.blur(2.5)), path(star, fill="#FFFFFF"), circle(16, 16, 3.5, fill="#FFFFFF"))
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
    sparkle_texture()
    emitter()
