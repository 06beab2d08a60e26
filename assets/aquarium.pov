// Aquarium: the picture behind the celebration window.
//
// A glass tank with a blue frame standing on a grey stone base, on black.
// Inside: gravel, tall water plants, a glass vase of white flowers, a bottle
// lying on its side, a few glass marbles, ten clione and three jellyfish.
//
// Render at 773 x 657, e.g.
//   povray +Iaquarium.pov +Oaquarium.png +W773 +H657 +A0.2 +AM2 +R3 -D
//
// Units: one unit is about a centimetre. The tank's inner floor is at y = 0,
// x runs from -50 (left) to 50 (right), z from -20 (front) to 20 (back).

#version 3.7;

#include "colors.inc"
#include "textures.inc"
#include "transforms.inc"

global_settings {
    assumed_gamma 1.0
    max_trace_level 14
    adc_bailout 0.005
}

#declare R = seed(20240611);

// ------------------------------------------------------------------ setup

camera {
    location <-30, 64, -150>
    look_at  <2.5, 26, 0>
    right    x * image_width / image_height
    angle    47
}

background { rgb 0 }

// The lamp above the tank, and a soft fill from the viewer's side.
light_source {
    <10, 170, -30>
    rgb <1.0, 0.98, 0.94> * 1.15
    area_light x * 40, z * 40, 4, 4
    adaptive 1
    circular
    orient
}
light_source { <-120, 60, -220> rgb <0.75, 0.8, 0.9> * 0.45 shadowless }
light_source { <80, 30, -120> rgb <0.4, 0.45, 0.6> * 0.25 shadowless }

// ------------------------------------------------------------- materials

#declare M_Glass = material {
    texture {
        pigment { rgbf <0.97, 1.0, 0.99, 0.96> }
        finish {
            ambient 0 diffuse 0.02
            specular 0.9 roughness 0.0008
            reflection { 0.04, 0.5 fresnel on }
            conserve_energy
        }
    }
    interior { ior 1.5 }
}

#declare T_FrameBlue = texture {
    pigment { rgb <0.03, 0.16, 0.62> }
    finish {
        ambient 0 diffuse 0.6 specular 0.6 roughness 0.006
        reflection { 0.02, 0.12 }
    }
}

#declare T_Stone = texture {
    pigment {
        granite
        color_map {
            [0.00 rgb <0.46, 0.46, 0.47>]
            [0.45 rgb <0.58, 0.58, 0.58>]
            [0.70 rgb <0.38, 0.38, 0.40>]
            [0.85 rgb <0.66, 0.65, 0.63>]
            [1.00 rgb <0.30, 0.30, 0.31>]
        }
        scale 6
    }
    normal { granite 0.15 scale 4 }
    finish { ambient 0 diffuse 0.7 specular 0.25 roughness 0.02 }
}

// ------------------------------------------------------------------ tank

#declare TankW = 50;     // half width
#declare TankD = 20;     // half depth
#declare TankH = 60;     // height of the glass
#declare WaterY = 55;    // water level
#declare GlassT = 0.6;   // pane thickness
#declare Rail = 1.6;     // frame thickness

// Stone base.
superellipsoid {
    <0.12, 0.12>
    scale <TankW + 5, 6, TankD + 5>
    translate <0, -7.6, 0>
    texture { T_Stone }
}

// Glass panes: front, back, left, right, floor.
union {
    box { <-TankW, -1.6, -TankD> <TankW, TankH, -TankD + GlassT> }
    box { <-TankW, -1.6,  TankD - GlassT> <TankW, TankH, TankD> }
    box { <-TankW, -1.6, -TankD> <-TankW + GlassT, TankH, TankD> }
    box { < TankW - GlassT, -1.6, -TankD> <TankW, TankH, TankD> }
    material { M_Glass }
}

// The blue frame: a rail round the top and the bottom, and the four corners.
#macro RailRing(Y0, Y1, Grow)
    difference {
        box { <-TankW - Grow, Y0, -TankD - Grow> <TankW + Grow, Y1, TankD + Grow> }
        box { <-TankW + GlassT + 0.4, Y0 - 1, -TankD + GlassT + 0.4>
              < TankW - GlassT - 0.4, Y1 + 1,  TankD - GlassT - 0.4> }
    }
#end

union {
    RailRing(TankH - 2.4, TankH + 0.6, 0.9)
    RailRing(-1.6, 1.6, 0.9)
    #for (I, 0, 3)
        #local SX = (I < 2 ? -1 : 1);
        #local SZ = (mod(I, 2) = 0 ? -1 : 1);
        box { <-Rail, -1.6, -Rail> <Rail, TankH + 0.6, Rail>
              scale <0.7, 1, 0.7>
              translate <SX * (TankW + 0.2), 0, SZ * (TankD + 0.2)> }
    #end
    texture { T_FrameBlue }
}

// Water: no bending of rays, only a blue haze that deepens with distance,
// and a gently rippled surface.
box {
    <-TankW + GlassT + 0.01, 0.2, -TankD + GlassT + 0.01>
    < TankW - GlassT - 0.01, WaterY, TankD - GlassT - 0.01>
    hollow on
    texture {
        pigment { rgbf <0.86, 0.96, 1.0, 0.985> }
        normal { bumps 0.12 scale <8, 1, 5> }
        finish {
            ambient 0 diffuse 0 specular 0.5 roughness 0.003
            reflection { 0.0, 0.15 fresnel on }
        }
    }
    interior {
        ior 1.0
        fade_distance 95
        fade_power 1.6
        fade_color <0.35, 0.72, 0.95>
    }
}

// A printed backdrop on the back pane: deep blue below, turquoise above.
box {
    <-TankW + GlassT, -1, TankD + 0.05> <TankW - GlassT, TankH - 2.5, TankD + 0.3>
    texture {
        pigment {
            gradient y
            color_map {
                [0.00 rgb <0.005, 0.02, 0.08>]
                [0.45 rgb <0.02, 0.10, 0.28>]
                [0.85 rgb <0.07, 0.32, 0.55>]
                [1.00 rgb <0.16, 0.48, 0.66>]
            }
            scale TankH
        }
        finish { ambient 0 diffuse 0.55 emission 0.12 }
    }
}

// ---------------------------------------------------------------- gravel

#declare GravelTop = 3.2;

// The bed under the stones, a little higher at the back.
box {
    <-TankW + GlassT, 0, -TankD + GlassT> <TankW - GlassT, 1, TankD - GlassT>
    scale <1, 2.2, 1>
    texture { pigment { rgb <0.33, 0.27, 0.2> } finish { ambient 0 diffuse 0.7 } }
}

#declare GravelColours = array[7] {
    <0.72, 0.62, 0.48>, <0.55, 0.45, 0.33>, <0.82, 0.77, 0.68>,
    <0.42, 0.36, 0.30>, <0.64, 0.54, 0.44>, <0.90, 0.86, 0.78>,
    <0.48, 0.42, 0.38>
}

union {
    #for (I, 1, 2600)
        #local GX = -TankW + 1.1 + rand(R) * (2 * TankW - 2.2);
        #local GZ = -TankD + 1.1 + rand(R) * (2 * TankD - 2.2);
        #local GS = 0.45 + rand(R) * 0.5;
        #local GY = GravelTop - 0.9 + rand(R) * 0.7 + (GZ + TankD) * 0.03;
        sphere {
            0, 1
            scale <GS * (0.9 + rand(R) * 0.5), GS * (0.55 + rand(R) * 0.3), GS * (0.9 + rand(R) * 0.4)>
            rotate <rand(R) * 30 - 15, rand(R) * 180, rand(R) * 30 - 15>
            translate <GX, GY, GZ>
            texture {
                pigment { rgb GravelColours[floor(rand(R) * 6.999)] * (0.85 + rand(R) * 0.3) }
                normal { bumps 0.3 scale 0.2 }
                finish { ambient 0 diffuse 0.75 specular 0.2 roughness 0.03 }
            }
        }
    #end
}

// ---------------------------------------------------------------- plants

// One ribbon leaf (like Vallisneria) rising from Base: Height tall, Width
// wide at the foot, leaning towards Lean and waving with phase Phase.
#macro Blade(Base, Height, Width, Lean, Phase, Colour)
    #local N = 22;
    mesh2 {
        vertex_vectors {
            2 * (N + 1),
            #for (J, 0, N)
                #local T = J / N;
                #local C = Base + <Lean.x * T * T * Height + sin(T * 5 + Phase) * 1.2,
                                   Height * T * (1 - 0.12 * T * T),
                                   Lean.z * T * T * Height + cos(T * 4 + Phase) * 0.8>;
                #local W = Width * (1 - 0.85 * pow(T, 1.6)) * 0.5;
                #local S = <cos(Phase * 1.7), 0, sin(Phase * 1.7)>;
                C - S * W, C + S * W
                #if (J < N) , #end
            #end
        }
        face_indices {
            2 * N,
            #for (J, 0, N - 1)
                <2 * J, 2 * J + 1, 2 * J + 2>, <2 * J + 1, 2 * J + 3, 2 * J + 2>
                #if (J < N - 1) , #end
            #end
        }
        texture {
            pigment {
                gradient y
                color_map {
                    [0.0 rgbf <Colour.x * 0.5, Colour.y * 0.55, Colour.z * 0.4, 0.2>]
                    [0.6 rgbf <Colour.x, Colour.y, Colour.z, 0.25>]
                    [1.0 rgbf <Colour.x * 1.25, Colour.y * 1.15, Colour.z * 0.9, 0.3>]
                }
                scale Height
                translate Base.y * y
            }
            finish { ambient 0 diffuse 0.75 emission 0.05 specular 0.35 roughness 0.02 }
        }
        double_illuminate
    }
#end

// A clump of ribbon leaves round Centre.
#macro Clump(Centre, Count, Height, Colour)
    #for (K, 1, Count)
        #local A = rand(R) * 2 * pi;
        #local D = rand(R) * 2.2;
        #local P = Centre + <cos(A) * D, GravelTop - 0.5, sin(A) * D>;
        Blade(P, Height * (0.6 + rand(R) * 0.45), 1.3 + rand(R) * 0.6,
              <cos(A) * 0.18 + (rand(R) - 0.5) * 0.2, 0, sin(A) * 0.1>,
              rand(R) * 6.28,
              Colour * (0.85 + rand(R) * 0.3))
    #end
#end

// A stem plant: an upright stem with pairs of small oval leaves.
#macro StemPlant(Base, Height, Colour, Phase)
    #local N = 14;
    union {
        #for (J, 0, N)
            #local T = J / N;
            #local C = Base + <sin(T * 3 + Phase) * 1.6, Height * T, cos(T * 2 + Phase) * 0.8>;
            #if (J > 0)
                cylinder { Prev, C, 0.18 }
            #end
            #if (J > 1)
                #for (L, 0, 1)
                    sphere { 0, 1
                        scale <1.9 - T * 0.6, 0.18, 0.65>
                        translate <1.7 - T * 0.5, 0, 0>
                        rotate <0, 0, 28 - T * 10>
                        rotate y * (J * 57 + L * 180 + Phase * 40)
                        translate C
                    }
                #end
            #end
            #local Prev = C;
        #end
        texture {
            pigment { rgbf <Colour.x, Colour.y, Colour.z, 0.15> }
            finish { ambient 0 diffuse 0.75 emission 0.06 specular 0.3 roughness 0.02 }
        }
    }
#end

// Back row of tall ribbon leaves, reaching almost to the surface.
Clump(<-42, 0, 15>, 12, 50, <0.22, 0.62, 0.18>)
Clump(<-33, 0, 13>, 10, 44, <0.28, 0.70, 0.20>)
Clump(<-22, 0, 16>, 9, 47, <0.18, 0.55, 0.15>)
Clump(< 18, 0, 15>, 10, 49, <0.24, 0.66, 0.17>)
Clump(< 30, 0, 14>, 12, 51, <0.20, 0.60, 0.16>)
Clump(< 42, 0, 12>, 11, 45, <0.30, 0.72, 0.22>)
Clump(<  2, 0, 17>, 8, 42, <0.22, 0.64, 0.20>)

// Stem plants at the sides and in the middle ground.
StemPlant(<-44, GravelTop - 0.5, 4>, 36, <0.32, 0.74, 0.22>, 0.3)
StemPlant(<-39, GravelTop - 0.5, 7>, 30, <0.40, 0.78, 0.24>, 1.4)
StemPlant(< 44, GravelTop - 0.5, 3>, 33, <0.30, 0.70, 0.20>, 2.1)
StemPlant(< 38, GravelTop - 0.5, 6>, 26, <0.44, 0.80, 0.26>, 3.3)
StemPlant(<-10, GravelTop - 0.5, 12>, 38, <0.28, 0.68, 0.20>, 4.0)
StemPlant(< 10, GravelTop - 0.5, 11>, 34, <0.36, 0.76, 0.24>, 5.2)

// A few short leaves in the front corners.
Clump(<-45, 0, -14>, 6, 12, <0.34, 0.74, 0.22>)
Clump(< 45, 0, -13>, 6, 10, <0.34, 0.74, 0.22>)

// ------------------------------------------------------- vase of flowers

#declare VasePos = <-20, GravelTop - 1.2, -5>;

#declare M_VaseGlass = material {
    texture {
        pigment { rgbf <0.88, 0.95, 1.0, 0.93> }
        finish {
            ambient 0 diffuse 0.03 emission 0.02
            specular 1.0 roughness 0.0006
            reflection { 0.06, 0.6 fresnel on }
            conserve_energy
        }
    }
    interior { ior 1.5 }
}

// The vase: a round belly, a narrow neck and a flared lip, blown thin.
#declare VaseProfile = array[12] {
    <0.0, -0.2>, <0.0, 0.0>, <4.2, 0.2>, <6.2, 4.0>, <6.4, 8.0>, <5.2, 12.5>,
    <3.0, 16.5>, <2.7, 19.0>, <3.8, 22.0>, <4.2, 22.6>, <4.2, 22.8>, <4.2, 23.0>
}
#declare Vase = union {
    difference {
        lathe { cubic_spline 12, #for (I, 0, 11) VaseProfile[I] #if (I < 11) , #end #end }
        lathe { cubic_spline 12, #for (I, 0, 11) <max(VaseProfile[I].x - 0.45, 0), VaseProfile[I].y + 0.6> #if (I < 11) , #end #end }
        material { M_VaseGlass }
    }
    // The water in it, up to the neck.
    lathe {
        cubic_spline
        8,
        <0.0, 0.7>, <0.0, 0.8>, <3.6, 1.0>, <5.6, 4.2>, <5.8, 8.0>, <4.7, 12.0>,
        <2.4, 15.5>, <2.2, 16.5>
        texture {
            pigment { rgbf <0.85, 0.97, 1.0, 0.96> }
            finish { ambient 0 diffuse 0 specular 0.4 roughness 0.01 }
        }
        interior { ior 1.33 }
    }
}

// A flower: white cupped petals round a yellow heart, facing along Dir.
#macro Flower(Pos, Dir, Size, Petals)
    union {
        #for (P, 0, Petals - 1)
            sphere { 0, 1
                scale <1.0, 0.14, 0.40>
                translate <1.0, 0, 0>
                rotate <0, 0, 22 + mod(P, 2) * 10>
                rotate y * (P * 360 / Petals + mod(P, 2) * 8)
                texture {
                    pigment { rgb <0.98, 0.98, 0.95> }
                    normal { wrinkles 0.15 scale 0.3 }
                    finish { ambient 0 diffuse 0.85 emission 0.22 specular 0.25 roughness 0.04 }
                }
            }
        #end
        sphere { 0, 0.36 scale <1, 0.7, 1> translate y * 0.18
            texture {
                pigment { rgb <1.0, 0.8, 0.12> }
                normal { bumps 0.8 scale 0.05 }
                finish { ambient 0 diffuse 0.8 emission 0.15 }
            }
        }
        scale Size
        Reorient_Trans(y, vnormalize(Dir))
        translate Pos
    }
#end

union {
    object { Vase }
    // Stems come out of the neck and fan out; each ends in a flower.
    #declare StemTips = array[9] {
        <-5.5, 36, -1.0>, <4.5, 38, 0.5>, <-0.5, 42, -1.5>, <8.0, 31, -2.0>,
        <-9.0, 30, 1.0>, <1.5, 34, -5.0>, <-3.0, 33, 4.0>, <5.0, 29, -6.0>, <-6.5, 27, -5.0>
    }
    #declare FlowerSizes = array[9] { 2.0, 2.1, 2.3, 1.8, 1.8, 2.0, 1.7, 1.6, 1.6 }
    #declare FlowerPetals = array[9] { 11, 12, 10, 11, 9, 13, 10, 12, 11 }
    #for (S, 0, 8)
        #local Tip = StemTips[S];
        #local Mid = <Tip.x * 0.4, 26, Tip.z * 0.4>;
        sphere_sweep {
            b_spline 4,
            <0, 10, 0>, 0.24, <0, 19, 0>, 0.22, Mid, 0.19, Tip, 0.17
            tolerance 0.01
            texture { pigment { rgb <0.22, 0.55, 0.17> } finish { ambient 0 diffuse 0.7 } }
        }
        Flower(Tip, (Tip - Mid) + y * 4, FlowerSizes[S], FlowerPetals[S])
    #end
    // Leaves on the stems above the lip.
    #for (L, 0, 5)
        sphere { 0, 1 scale <2.8, 0.12, 0.8> translate x * 2.7 rotate z * 38
            rotate y * (L * 60 + 20) translate y * (23.5 + mod(L, 3) * 1.5)
            texture {
                pigment { rgb <0.24, 0.6, 0.18> }
                finish { ambient 0 diffuse 0.7 emission 0.05 specular 0.3 roughness 0.03 }
            }
        }
    #end
    rotate y * 20
    translate VasePos
}

// ------------------------------------------------------- bottle on its side

#declare BottleProfile = array[13] {
    <0.0, -0.3>, <0.0, 0.0>, <3.8, 0.1>, <4.2, 0.7>, <4.2, 10.0>, <3.9, 12.0>,
    <2.5, 14.2>, <1.4, 15.8>, <1.35, 19.5>, <1.6, 19.9>, <1.45, 20.6>, <1.0, 20.7>, <0.9, 20.8>
}
#declare Bottle = difference {
    lathe { cubic_spline 13, #for (I, 0, 12) BottleProfile[I] #if (I < 12) , #end #end }
    lathe { cubic_spline 13, #for (I, 0, 12) <max(BottleProfile[I].x - 0.4, 0), BottleProfile[I].y + 0.5> #if (I < 12) , #end #end }
    material {
        texture {
            pigment { rgbf <0.35, 0.78, 0.35, 0.85> }
            finish {
                ambient 0 diffuse 0.06 emission 0.04
                specular 1.0 roughness 0.0008
                reflection { 0.05, 0.45 fresnel on }
                conserve_energy
            }
        }
        interior { ior 1.5 }
    }
}

union {
    object { Bottle }
    // a rolled-up letter inside it
    cylinder { <0, 2.5, 0>, <0, 11, 0>, 1.6
        texture {
            pigment { rgb <0.95, 0.88, 0.7> }
            finish { ambient 0 diffuse 0.8 emission 0.1 }
        }
        translate <2.1, 0, 0>
    }
    torus { 1.62, 0.22 translate <2.1, 6.5, 0>
        texture { pigment { rgb <0.8, 0.1, 0.1> } finish { ambient 0 diffuse 0.7 emission 0.1 } }
    }
    rotate z * -90          // lying on its side, neck to the right
    rotate x * -4
    rotate y * 24
    translate <11, GravelTop + 3.2, -6>
}

// --------------------------------------------------------------- marbles

#macro Marble(Pos, Rad, Swirl)
    union {
        sphere { 0, Rad material { M_Glass } }
        // A twisted coloured ribbon inside.
        sphere { 0, 1
            scale <Rad * 0.75, Rad * 0.12, Rad * 0.45>
            rotate <30, 40, 20>
            texture {
                pigment { rgb Swirl }
                finish { ambient 0 diffuse 0.6 emission 0.35 specular 0.3 }
            }
        }
        sphere { 0, 1
            scale <Rad * 0.12, Rad * 0.7, Rad * 0.4>
            rotate <-20, 70, 10>
            texture {
                pigment { rgb Swirl * 0.8 + <0.2, 0.2, 0.2> }
                finish { ambient 0 diffuse 0.6 emission 0.3 }
            }
        }
        translate Pos + y * Rad
    }
#end

Marble(< -1, GravelTop - 0.6, -15>, 2.4, <0.1, 0.45, 1.0>)
Marble(<  5, GravelTop - 0.7, -13>, 2.2, <1.0, 0.25, 0.2>)
Marble(< -6, GravelTop - 0.6, -12>, 2.1, <1.0, 0.8, 0.1>)
Marble(< 29, GravelTop - 0.6, -14>, 2.5, <0.2, 0.85, 0.4>)
Marble(< 35, GravelTop - 0.7, -10>, 2.0, <0.7, 0.3, 1.0>)
Marble(<-34, GravelTop - 0.7, -14>, 2.3, <0.1, 0.8, 0.9>)

// ---------------------------------------------------------------- bubbles

// A thin column of air bubbles rising from the back right corner.
union {
    #for (B, 0, 34)
        #local BY = GravelTop + 1 + B * 1.5 + rand(R) * 0.8;
        sphere {
            <44 + sin(B * 0.9) * 0.5 + rand(R) * 0.4, BY, 15 + cos(B * 0.7) * 0.4>,
            0.25 + 0.35 * B / 34 + rand(R) * 0.15
        }
    #end
    texture {
        pigment { rgbt <0.9, 0.97, 1.0, 0.6> }
        finish { ambient 0 diffuse 0.3 emission 0.35 specular 1.0 roughness 0.002 }
    }
    no_shadow
}

// ----------------------------------------------------------------- clione

// A clione (sea angel): a translucent body with a red-orange heart,
// two little wings at the shoulders and two red feelers on the head.
#macro Clione(Pos, Size, Turn, Tilt, Flap)
    union {
        // body and head
        blob {
            threshold 0.5
            sphere { <0, 0.0, 0>, 1.00, 1 scale <0.55, 1, 0.55> }
            sphere { <0, -1.1, 0>, 0.75, 1 }
            sphere { <0, 1.05, 0>, 0.75, 1 }
            sphere { <0, -1.8, 0>, 0.45, 1 }
            texture {
                pigment { rgbf <1.0, 0.78, 0.7, 0.72> }
                finish { ambient 0 diffuse 0.5 emission 0.22 specular 0.7 roughness 0.008 }
            }
            interior { ior 1.05 }
        }
        // the red-orange inside that shows through
        sphere { 0, 1 scale <0.36, 0.7, 0.36> translate -y * 0.85
            texture {
                pigment { rgb <1.0, 0.22, 0.04> }
                finish { ambient 0 diffuse 0.7 emission 0.6 }
            }
        }
        sphere { 0, 0.22 translate y * 1.0
            texture { pigment { rgb <1.0, 0.35, 0.1> } finish { ambient 0 diffuse 0.7 emission 0.5 } }
        }
        // wings
        #for (Side, -1, 1, 2)
            sphere { 0, 1
                scale <0.7, 0.34, 0.08>
                translate <0.75, 0, 0>
                rotate z * (Side * (25 + Flap))
                scale <Side, 1, 1>
                translate y * 0.45
                texture {
                    pigment { rgbf <1.0, 0.55, 0.4, 0.6> }
                    finish { ambient 0 diffuse 0.6 emission 0.3 specular 0.5 }
                }
            }
            // feelers
            cone { <Side * 0.18, 1.5, 0>, 0.09, <Side * 0.35, 1.95, 0>, 0.02
                texture { pigment { rgb <1.0, 0.3, 0.1> } finish { ambient 0 emission 0.4 } }
            }
        #end
        scale Size
        rotate <Tilt, Turn, Tilt * 0.6>
        translate Pos
    }
#end

Clione(<-28, 40, -6>, 1.9, 20, 12, 5)
Clione(<-12, 47, -2>, 1.7, -30, -15, 20)
Clione(<  4, 38, -10>, 2.0, 60, 8, -5)
Clione(< 13, 30, -4>, 1.8, -10, 25, 15)
Clione(< 24, 43, -8>, 1.9, 40, -10, 0)
Clione(< 37, 34, -3>, 1.7, -50, 18, 25)
Clione(< -5, 22, -6>, 1.6, 10, -20, 10)
Clione(<-38, 28, -9>, 1.8, -20, 5, -10)
Clione(< 32, 19, -12>, 1.7, 70, -25, 5)
Clione(< -1, 50, 0>, 1.5, 0, 30, 18)
Clione(< 19, 50, -12>, 1.6, -45, -12, 12)

// -------------------------------------------------------------- jellyfish

// A moon jelly: a clear glowing bell with four pink rings inside it,
// frilly arms under it and fine trailing tentacles.
#macro Jelly(Pos, Size, Tilt, Phase)
    union {
        difference {
            sphere { 0, 1 scale <1, 0.62, 1> }
            sphere { 0, 1 scale <0.92, 0.52, 0.92> translate -y * 0.05 }
            plane { y, -0.02 inverse }
            texture {
                pigment {
                    gradient y
                    color_map {
                        [0.0 rgbt <0.75, 0.85, 1.0, 0.8>]
                        [0.6 rgbt <0.85, 0.9, 1.0, 0.62>]
                        [1.0 rgbt <0.95, 0.95, 1.0, 0.55>]
                    }
                    scale 0.62
                }
                normal { ripples 0.15 scale 0.25 }
                finish { ambient 0 diffuse 0.35 emission 0.42 specular 0.25 roughness 0.04 }
            }
        }
        // a soft glow inside the bell
        sphere { 0, 1 scale <0.8, 0.4, 0.8>
            texture {
                pigment { rgbt <0.85, 0.9, 1.0, 0.88> }
                finish { ambient 0 diffuse 0 emission 0.5 }
            }
            no_shadow
        }
        // the rim
        torus { 0.96, 0.05 translate y * -0.01
            texture { pigment { rgbt <0.95, 0.9, 1.0, 0.45> } finish { ambient 0 diffuse 0.3 emission 0.5 } }
        }
        // the four rings
        #for (G, 0, 3)
            torus { 0.17, 0.045
                scale <1, 1, 0.8>
                translate <0.3, 0.2, 0>
                rotate y * (G * 90 + 45)
                texture {
                    pigment { rgbf <1.0, 0.55, 0.75, 0.3> }
                    finish { ambient 0 diffuse 0.5 emission 0.55 }
                }
            }
        #end
        // oral arms
        #for (A, 0, 3)
            #local An = A * 90 + Phase * 20;
            sphere_sweep {
                b_spline 5,
                <0, 0.2, 0>, 0.07,
                <0.12, -0.3, 0>, 0.085,
                <0.22 + 0.1 * sin(Phase + A), -0.8, 0.1>, 0.07,
                <0.15, -1.3, -0.1 * cos(Phase + A)>, 0.05,
                <0.3, -1.7, 0>, 0.02
                tolerance 0.01
                rotate y * An
                texture {
                    pigment { rgbf <1.0, 0.85, 0.95, 0.55> }
                    finish { ambient 0 diffuse 0.5 emission 0.4 }
                }
            }
        #end
        // tentacles round the rim
        #for (T, 0, 15)
            #local An = T * 22.5;
            #local L = 1.4 + 0.8 * sin(T * 2.3 + Phase);
            sphere_sweep {
                b_spline 5,
                <0.95, 0.02, 0>, 0.018,
                <0.97, -0.02, 0>, 0.018,
                <0.9 + 0.12 * sin(T + Phase), -L * 0.45, 0>, 0.014,
                <0.82 + 0.15 * cos(T * 1.7 + Phase), -L * 0.8, 0.1>, 0.012,
                <0.8, -L, 0>, 0.008
                tolerance 0.005
                rotate y * An
                texture {
                    pigment { rgbf <0.9, 0.95, 1.0, 0.4> }
                    finish { ambient 0 emission 0.5 }
                }
            }
        #end
        scale Size
        rotate <Tilt, 0, Tilt * -0.7>
        translate Pos
    }
#end

Jelly(<-31, 48, 0>, 5.5, 24, 0.0)
Jelly(< 24, 38, 2>, 6.5, -22, 1.7)
Jelly(< -4, 33, 6>, 4.6, 30, 3.1)
